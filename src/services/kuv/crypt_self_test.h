#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brimbo::Kuv {

/// Has the maker's backend echo a fixed request through the cipher, and shows the outcome in a NotiPopup.
namespace CryptSelfTest {

inline constexpr const char* FUNCTION = "cryptTest";

std::string Request();

/// Posts over KuvHttpsObject, doing the encryption by hand, and returns the request's id.
int PostPlain(std::string_view serviceName, const std::string& function, const std::string& request,
              std::function<void(int id, const std::optional<std::string>& answer)> onAnswer);

// `answer` is as the transport delivered it for that id.
void ShowPlainAnswer(int id, const std::optional<std::string>& answer);
void ShowQvAnswer(int id, const std::optional<std::string>& answer);

}  // namespace CryptSelfTest
}  // namespace brimbo::Kuv
