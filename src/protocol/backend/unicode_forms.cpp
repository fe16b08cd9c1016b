#include "protocol/backend/unicode_forms.h"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/uspoof.h>

#include <memory>
#include <stdexcept>

namespace brimbo::backend {
namespace {

void Check(UErrorCode status, const char* doing) {
    if (U_FAILURE(status)) throw std::runtime_error(std::string(doing) + ": " + u_errorName(status));
}

std::string Normalized(const icu::Normalizer2* (*instance)(UErrorCode&), std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = instance(status);
    Check(status, "loading a Unicode normalisation");
    std::string normalized;
    icu::StringByteSink<std::string> sink(&normalized, static_cast<int32_t>(text.size()));
    normalizer->normalizeUTF8(0, {text.data(), static_cast<int32_t>(text.size())}, sink, nullptr, status);
    Check(status, "normalising a text");
    return normalized;
}

// Once opened and never changed, a checker may serve every thread at once.
const USpoofChecker& SpoofChecker() {
    static const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> opened(uspoof_open(&status), uspoof_close);
        Check(status, "loading the confusable characters");
        return opened;
    }();
    return *checker;
}

}  // namespace

std::string Nfkc(std::string_view text) {
    return Normalized(icu::Normalizer2::getNFKCInstance, text);
}

std::string NfkcCasefold(std::string_view text) {
    return Normalized(icu::Normalizer2::getNFKCCasefoldInstance, text);
}

std::string ConfusableSkeleton(std::string_view text) {
    const auto length = static_cast<int32_t>(text.size());
    UErrorCode status = U_ZERO_ERROR;
    const int32_t needed = uspoof_getSkeletonUTF8(&SpoofChecker(), 0, text.data(), length, nullptr, 0, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR) Check(status, "taking a skeleton");
    std::string skeleton(static_cast<size_t>(needed), '\0');
    status = U_ZERO_ERROR;
    uspoof_getSkeletonUTF8(&SpoofChecker(), 0, text.data(), length, skeleton.data(), needed, &status);
    Check(status, "taking a skeleton");
    return skeleton;
}

}  // namespace brimbo::backend
