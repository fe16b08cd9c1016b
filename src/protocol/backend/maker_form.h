#pragma once

#include <optional>
#include <string>
#include <string_view>

// A request to the maker's backend: "serviceName=S&function=F&data=BLOB&length=N". Nothing is percent-encoded, so an
// ordinary form parser would turn the blob's "+" into blanks. N counts the UTF-16 units of the plain request.
namespace brimbo {

inline constexpr std::string_view MAKER_SERVICE_NAME = "brimbo";
inline constexpr std::string_view MAKER_TEST_SERVICE_NAME = "kuvTest";  // offers the cipher's self-test only

struct MakerCall {
    std::string serviceName;
    std::string function;
    std::string request;  // JSON
};

/// Why a coupon was refused: the "detail" of a "confirmCoupon" answer.
enum class COUPON_DETAIL { ACCEPTED = 0, ALREADY_USED = 1, PROMOTION_TAKEN = 2, INVALID = 3 };

std::string EncodeMakerForm(const MakerCall& call, std::string_view passPhrase);

/// Nothing unless the four fields are in place, the blob opens and the length is true.
std::optional<MakerCall> DecodeMakerForm(std::string_view body, std::string_view passPhrase);

}  // namespace brimbo
