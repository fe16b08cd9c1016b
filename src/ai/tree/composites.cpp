/*
 * Implements the ways in which a parent runs its children. Selector stops at the first child that
 * returns true and Sequence at the first that returns false, so children further on get no tick.
 * With no children, Selector returns false and Sequence true.
 */
#include "ai/tree/composites.h"

#include <algorithm>
#include <stdexcept>

#include "ai/nodes/situation.h"

namespace brimbo {

bool CompositeNode::Run(Player&) {
    throw std::logic_error("not implemented");
}

bool Selector::Run(Player& p) {
    return std::ranges::any_of(GetChildren(), [&](Node* child) { return child->Run(p); });
}

bool Sequence::Run(Player& p) {
    return std::ranges::all_of(GetChildren(), [&](Node* child) { return child->Run(p); });
}

bool RandomSelector::Run(Player& p) {
    if (GetChildren().empty()) return false;
    const bool attacks = Random::Range(0.0f, 100.0f) <= WHIM_PERCENT || !p.IsGrounded() || IsJumpKicking(p);
    // The second child is the attack, and it waits until TackleTimer has run out; until then even
    // a character in the air gets the first. With only one child linked, at() throws when the
    // attack is chosen.
    const size_t index = attacks && p.TackleTimer() <= 0 ? 1 : 0;
    return GetChildren().at(index)->Run(p);
}

}  // namespace brimbo
