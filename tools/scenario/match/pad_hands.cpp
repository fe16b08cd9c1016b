/*
 * Feeds the stick and four face buttons to the input system, moving a timed sequence of presses on
 * by one fixed step per Advance.
 */
#include "scenario/match/pad_hands.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace brimbo {

void PadHands::Steer(Vec3 direction) {
    Input::Send(PadSource::GAMEPAD, Normalized(Vec2(direction.x, direction.z)));
}

void PadHands::Play(std::initializer_list<Press> presses) {
    _presses = presses;
    _elapsed = 0;
}

void PadHands::LetGo() {
    Steer({});
    _presses.clear();
    Advance();
}

void PadHands::Advance() {
    // Expired presses go first, so a finished sequence reports its buttons as up in this same call
    // and IsBusy turns false.
    std::erase_if(_presses, [this](const Press& press) { return _elapsed >= press.until; });
    for (const PadButton button : {PadButton::A, PadButton::B, PadButton::X, PadButton::Y}) {
        const auto holdsIt = [&](const Press& press) { return press.button == button && _elapsed >= press.from; };
        Input::Send(PadSource::GAMEPAD, button, std::ranges::any_of(_presses, holdsIt));
    }
    _elapsed += Time::STEP;
}

}  // namespace brimbo
