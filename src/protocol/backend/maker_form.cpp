/*
 * Writes and reads the maker's form by hand, with the fields in one fixed order. Encoding seals
 * the request and states its plain length; decoding takes the fields off the front in turn, opens
 * the blob and checks that length.
 */
#include "protocol/backend/maker_form.h"

#include "base/text.h"
#include "protocol/cipher/cipher_blob.h"

namespace brimbo {
namespace {

// Takes the prefix and the value after it off the front of the body.
std::optional<std::string_view> TakeField(std::string_view& body, std::string_view prefix) {
    if (!body.starts_with(prefix)) return std::nullopt;
    body.remove_prefix(prefix.size());
    // Without a further '&' the value is the rest of the body. The '&' itself stays for the next
    // prefix: "serviceName=a&function=b" leaves "&function=b".
    const std::string_view value = body.substr(0, body.find('&'));
    body.remove_prefix(value.size());
    return value;
}

}  // namespace

std::string EncodeMakerForm(const MakerCall& call, std::string_view passPhrase) {
    return "serviceName=" + call.serviceName + "&function=" + call.function +
           "&data=" + SealBlob(call.request, passPhrase) + "&length=" + std::to_string(Text::Length(call.request));
}

std::optional<MakerCall> DecodeMakerForm(std::string_view body, std::string_view passPhrase) {
    const auto serviceName = TakeField(body, "serviceName=");
    const auto function = TakeField(body, "&function=");
    const auto blob = TakeField(body, "&data=");
    const auto length = TakeField(body, "&length=");
    if (!serviceName || !function || !blob || !length || !body.empty()) return std::nullopt;
    const std::optional<std::string> plain = OpenBlob(*blob, passPhrase);
    // The lengths are compared as text, so "012" does not pass for 12.
    if (!plain || std::to_string(Text::Length(WithoutZeroFill(*plain))) != *length) return std::nullopt;
    return MakerCall{std::string(*serviceName), std::string(*function), std::string(WithoutZeroFill(*plain))};
}

}  // namespace brimbo
