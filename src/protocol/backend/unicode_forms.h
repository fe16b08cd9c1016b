// The Unicode forms by which names are compared, from the ICU library. Texts are UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace brimbo::backend {

/// Compatibility composition (NFKC): full-width letters become the usual ones, and one character has one spelling.
/// Only the Hangul letters of the compatibility block, as Korean keyboards type ㅋ or ㅠ alone, keep their form: NFKC
/// makes them conjoining letters, which show as fragments of a syllable.
std::string NfkcKeepingHangulLetters(std::string_view text);
/// NFKC with full Unicode case folding, and without the default-ignorable characters (NFKC_Casefold).
std::string NfkcCasefold(std::string_view text);
/// The confusable skeleton of UTS #39: two texts that look alike have the same one.
std::string ConfusableSkeleton(std::string_view text);

}  // namespace brimbo::backend
