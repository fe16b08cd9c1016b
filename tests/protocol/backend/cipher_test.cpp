/*
 * Checks how requests are sealed into text and packed into a form, by fixed answers, by round
 * trips and by damage. SealBlob encrypts under a phrase and encodes as Base64; OpenBlob undoes
 * both and gives nothing if the phrase or a byte is wrong. The form carries such a blob together
 * with the length of the plain request, which has to agree when it is decoded.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "base/text.h"
#include "protocol/backend/maker_form.h"
#include "protocol/cipher/base64.h"
#include "protocol/cipher/cipher_blob.h"
#include "protocol/cipher/rijndael.h"
#include "protocol/cipher/secrets.h"

namespace brimbo {
namespace {

constexpr std::string_view PHRASE = "kickoff1";

TEST(Cipher, MatchesTheKnownAnswers) {
    const Rijndael256::Block zeros = Rijndael256({}).Encrypt({});
    EXPECT_EQ(ToHex(std::string(zeros.begin(), zeros.end())),
              "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3");

    // A fixed IV of the bytes 0, 1, 2 and so on makes the blob repeatable; without the third
    // argument SealBlob picks a new one each time.
    std::string iv(BLOB_IV_SIZE, '\0');
    std::iota(iv.begin(), iv.end(), 0);
    const std::string plain = R"({"userId":"A1","coupon":"WELCOME-2026"})";
    const std::string blob =
        "DryXDBKvxHbjh5rLvGFkkaf3+cI5rMvUlgy+NFZk+Z+"
        "Li3xIeOI7oYLEY9nI5m9TrbvG5f2OQtbQTkUiyUKRbAABAgMEBQYHCAkKCwwNDg8QERITFB"
        "UWFxgZGhscHR4fQe3+G4iMC3+IfZaSgkjnTI4IOaD08aE0EW8R0y+B308=";
    EXPECT_EQ(SealBlob(plain, PHRASE, iv), blob);
    // OpenBlob leaves the fill in place: the 39 bytes of text come back as 64, the last 25 of them
    // zero.
    EXPECT_EQ(OpenBlob(blob, PHRASE), plain + std::string(64 - plain.size(), '\0'));
}

TEST(Cipher, FillsOnlyAnUnfinishedBlockAndNeverRepeatsAnIv) {
    // A blob takes 64 bytes besides the text, which is filled up to blocks of 32. So 1 and 32
    // bytes both make 96, as a full block gets no further one, and 33 bytes make 128.
    for (const auto& [plainBytes, blobBytes] : {std::pair{0u, 64u}, {1, 96}, {32, 96}, {33, 128}}) {
        const std::string plain(plainBytes, 'x');
        const std::string blob = SealBlob(plain, PHRASE);
        EXPECT_EQ(DecodeBase64(blob).value().size(), blobBytes);
        EXPECT_EQ(WithoutZeroFill(OpenBlob(blob, PHRASE).value()), plain);
        EXPECT_NE(SealBlob(plain, PHRASE), blob);
    }
}

TEST(Cipher, OpensNothingThatWasDamaged) {
    const std::string blob = SealBlob("a secret", PHRASE);
    const std::string bytes = DecodeBase64(blob).value();
    const auto flipped = [&](size_t at) {
        std::string copy = bytes;
        copy[at] ^= 1;
        return EncodeBase64(copy);
    };
    EXPECT_FALSE(OpenBlob(blob, "kickoff2"));
    // The 8 bytes of text make a blob of 96 bytes. Cutting one byte leaves 95, which is no whole
    // number of blocks, and cutting 64 leaves a single block. The last three are broken as text.
    for (const std::string& bad : {flipped(0), flipped(bytes.size() - 1), EncodeBase64(bytes.substr(1)),
                                   EncodeBase64(bytes.substr(64)), "=" + blob.substr(1), blob + "A", std::string()}) {
        EXPECT_FALSE(OpenBlob(bad, PHRASE)) << bad;
    }
}

TEST(MakerForm, CountsUtf16UnitsAndTakesOnlyTheExactForm) {
    const std::string request = R"({"c":"골⚽😀"})";
    const std::string body = EncodeMakerForm({"brimbo", "confirmCoupon", request}, PHRASE);
    EXPECT_TRUE(body.starts_with("serviceName=brimbo&function=confirmCoupon&data="));
    // The length counts UTF-16 units: six before the text, one each for the syllable and the ball,
    // two for the face, and two to close, which makes 12. The same request has 18 bytes in UTF-8,
    // the wrong length tried below.
    EXPECT_TRUE(body.ends_with("&length=12"));
    EXPECT_EQ(DecodeMakerForm(body, PHRASE).value().request, request);

    for (const std::string& bad : {Text::Replace(body, "length=12", "length=18"), body + "&more=1", body.substr(1),
                                   body.substr(0, body.rfind('&')), std::string()}) {
        EXPECT_FALSE(DecodeMakerForm(bad, PHRASE)) << bad;
    }
}

}  // namespace
}  // namespace brimbo
