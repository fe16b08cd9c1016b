#pragma once

#include <functional>
#include <utility>

namespace brimbo {

/// Calls the callback, if there is one. It is taken by value because a callback often replaces itself in its slot.
template <class Signature, class... Args>
void Answer(std::function<Signature> callback, const Args&... args) {
    if (callback) callback(args...);
}

/// The same, and empties the slot first, so that it answers once and may be filled again from inside.
template <class Signature, class... Args>
void AnswerOnce(std::function<Signature>& slot, const Args&... args) {
    Answer(std::exchange(slot, nullptr), args...);
}

}  // namespace brimbo
