/*
 * Brings UTF-8 text into comparable forms with ICU. The two NFKC forms differ only in the
 * normaliser they pick and share one routine that runs it, while the skeleton comes from a spoof
 * checker through ICU's C interface. ICU failures leave as std::runtime_error, except for the
 * overflow expected while a skeleton is measured.
 */
#include "protocol/backend/unicode_forms.h"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/uniset.h>
#include <unicode/uspoof.h>

#include <memory>
#include <stdexcept>

namespace brimbo::backend {
namespace {

void Check(UErrorCode status, const char* doing) {
    if (U_FAILURE(status)) throw std::runtime_error(std::string(doing) + ": " + u_errorName(status));
}

// ICU owns the instance, so it is never deleted here. The status must be checked before the
// pointer is followed, because a failed load gives null.
const icu::Normalizer2& Loaded(const icu::Normalizer2* (*instance)(UErrorCode&)) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = instance(status);
    Check(status, "loading a Unicode normalisation");
    return *normalizer;
}

std::string Normalized(const icu::Normalizer2& normalizer, std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    std::string normalized;
    // The text's size is only a first guess at the capacity: the string grows when a form is
    // longer than its source.
    icu::StringByteSink<std::string> sink(&normalized, static_cast<int32_t>(text.size()));
    normalizer.normalizeUTF8(0, {text.data(), static_cast<int32_t>(text.size())}, sink, nullptr, status);
    Check(status, "normalising a text");
    return normalized;
}

// Frozen, the set and the normaliser serve every thread at once. They last as long as the process.
const icu::Normalizer2& NfkcButHangulLetters() {
    // The set holds everything except U+3131 to U+318E. A filtered normaliser changes only what
    // its set contains, so those letters pass through as they are.
    static const icu::UnicodeSet* const filter = [] {
        UErrorCode status = U_ZERO_ERROR;
        auto* set = new icu::UnicodeSet(u"[^\\u3131-\\u318E]", status);
        Check(status, "making a set of characters");
        return set->freeze();
    }();
    // It keeps references to the normaliser and the set, not copies, so both must outlive it.
    static const icu::FilteredNormalizer2 normalizer(Loaded(icu::Normalizer2::getNFKCInstance), *filter);
    return normalizer;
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

std::string NfkcKeepingHangulLetters(std::string_view text) {
    return Normalized(NfkcButHangulLetters(), text);
}

std::string NfkcCasefold(std::string_view text) {
    return Normalized(Loaded(icu::Normalizer2::getNFKCCasefoldInstance), text);
}

// The text goes with its length, so that it need not end in a NUL.
std::string ConfusableSkeleton(std::string_view text) {
    const char* const bytes = text.data();
    const auto length = static_cast<int32_t>(text.size());
    UErrorCode status = U_ZERO_ERROR;
    // Without a buffer this call only measures, and the overflow it reports is the expected
    // result.
    const int32_t needed = uspoof_getSkeletonUTF8(&SpoofChecker(), 0, bytes, length, nullptr, 0, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR) Check(status, "taking a skeleton");
    std::string skeleton(static_cast<size_t>(needed), '\0');
    // ICU functions do nothing when handed a failed status, so the overflow has to be cleared
    // before the second call.
    status = U_ZERO_ERROR;
    uspoof_getSkeletonUTF8(&SpoofChecker(), 0, bytes, length, skeleton.data(), needed, &status);
    Check(status, "taking a skeleton");
    return skeleton;
}

}  // namespace brimbo::backend
