#pragma once

#include <cstddef>
#include <string_view>

namespace brimbo::backend {

/// Whether the character at `at` of a prepared name may stand there: a letter, digit, mark, symbol, punctuation or
/// space, as RFC 8264's FreeformClass allows, and never a control, format, private-use, unassigned or
/// default-ignorable one, except the joiners where RFC 5892's CONTEXTJ rules allow them and the pieces of the emoji
/// sequences of UTS #51.
bool MayStandAt(std::u32string_view name, size_t at);

}  // namespace brimbo::backend
