// An input is a blob, a form around one, and a plain text to seal.
#include "fuzz/fuzz_target.h"
#include "protocol/backend/maker_form.h"
#include "protocol/cipher/base64.h"
#include "protocol/cipher/cipher_blob.h"
#include "protocol/cipher/secrets.h"

namespace brimbo {
namespace {

constexpr std::string_view PASS_PHRASE = "kickoff1";

/// No mutation guesses a tag, so this signs any bytes as their cipher text.
std::string WithTrueTag(std::string_view cipherText) {
    const std::string iv(BLOB_IV_SIZE, 'v');
    return EncodeBase64(std::string(cipherText) + iv + HmacSha256(Sha256(PASS_PHRASE), cipherText));
}

class CipherTarget final : public FuzzTarget {
    void Run(std::string_view input) override {
        OpenBlob(input, PASS_PHRASE);
        OpenBlob(WithTrueTag(input), PASS_PHRASE);
        DecodeMakerForm(input, PASS_PHRASE);
        Promise(DecodeBase64(EncodeBase64(input)) == input, "Base64 gives its bytes back");

        const std::string request(WithoutZeroFill(input));
        if (request.empty()) return;
        const auto call = DecodeMakerForm(EncodeMakerForm({"service", "function", request}, PASS_PHRASE), PASS_PHRASE);
        Promise(call && call->request == request, "a sealed request opens to the same text");
    }
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeCipherTarget() {
    return std::make_unique<CipherTarget>();
}

}  // namespace brimbo
