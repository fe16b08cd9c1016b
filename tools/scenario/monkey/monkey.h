#pragma once

#include <optional>

#include "base/random.h"
#include "scenario/match/pad_bot.h"
#include "scenario/monkey/monkey_hands.h"

namespace brimbo {

class SceneObject;

/// Clicks, drags, types and presses keys at random for as long as it lives, in every frame that is run. It likes the
/// controls that it has tried least, sets out for a match now and then, and does all but ask the game to quit.
class Monkey {
public:
    /// Good as a user name, a password, a nickname and a coupon's code. It fills forms in with this.
    static constexpr const char* FAVOURITE_WORD = "BANANA77";

    explicit Monkey(uint64_t seed);

    /// Raised with the name of each control that it presses, by luck or on purpose, and for the back and confirm keys.
    Signal<const std::string&>& Pressed() { return _pressed; }

private:
    enum class Mood {
        ROAMING,
        EAGER,    ///< Heads for the first league, and does not cancel the search.
        PLAYING,  ///< Stays to the final whistle.
        WINNING,  ///< The same, with a bot's help on the gamepad.
        RESTLESS  ///< In a match, and may leave it.
    };

    void Act();
    void ChangeMood();
    bool IsInMatch() const { return _mood != Mood::ROAMING && _mood != Mood::EAGER; }
    bool HoldsBackFrom(const MonkeyHands::Event& event) const;
    std::vector<SceneObject*> ForbiddenButtons() const;
    void Announce(const MonkeyHands::Event& event);

    // In monkey_gestures.cpp.
    void BeginGesture();
    void ClickControl();
    void ClickTwice();
    void ClickTwoAtOnce();
    void ClickAndGoBack();
    void ClickBlindly();
    void Drag();
    void TurnWheel();
    void PressPadKey();
    void PressBack();
    void PressConfirm();
    void Type();
    void FillForm();
    void LookAway();
    void HeadForMatch();
    Vec2 SomeControl();
    Vec2 SomePixel();
    int SomePointer();
    size_t Draw(const std::vector<float>& weights);

    RandomStream _random;
    MonkeyHands _hands;
    std::optional<PadBot> _bot;
    Mood _mood = Mood::ROAMING;
    double _moodEnds = 0;
    int _framesToRest = 0;
    std::map<std::string, int> _tries;
    Signal<const std::string&> _pressed;
    Subscription _eachFrame;
};

}  // namespace brimbo
