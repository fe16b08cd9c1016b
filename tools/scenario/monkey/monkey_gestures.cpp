/*
 * Draws random gestures and plans their events, which then play out over the coming frames.
 * BeginGesture picks one by weight and sets the rest until the next; the gesture itself picks its
 * target and pointer, mostly favouring controls that were chosen less often. A rest does not wait
 * for the gesture to end, so a new one can begin while an earlier one is still held down.
 */
#include <numeric>

#include "engine/os/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/input_field.h"
#include "scenario/monkey/monkey.h"
#include "scenario/monkey/sights.h"
#include "scenario/user.h"

namespace brimbo {
namespace {

// Frames.
constexpr int LONGEST_REST = 20;
/// Long enough for a video to play out, or for a practice goal.
constexpr int NAP = 400;
// Range leaves out its upper bound for whole numbers, so a click is held for 0 to 7 frames. At 0
// it goes down and up within one frame.
constexpr int LONGEST_CLICK = 8;
constexpr int LONGEST_HOLD = 90;

constexpr float NAP_CHANCE = 0.005f;
constexpr int POINTERS = 3;
/// A pointer that is held can leave the window by this many pixels.
constexpr float OVERSHOOT = 40;
constexpr float MOST_NOTCHES = 8;

const std::string ODD_TEXTS[] = {"",
                                 " ",
                                 "x",
                                 "Rocket Panda",
                                 "바나나 원숭이",
                                 "バナナが好きな猿",
                                 "🍌🐒🍌",
                                 "<b><color='red'>[a]{0}",
                                 "'\"\\%s&=+;--",
                                 "one\ntwo\tthree",
                                 "\xff\xc3(\xed\xa0\x80 torn",
                                 std::string(300, 'W')};

}  // namespace

void Monkey::BeginGesture() {
    // Weights are relative. While roaming with no field focused they add up to 91, so ClickControl
    // has 40 in 91; in the EAGER mood they add up to 203, and HeadForMatch gets about half of the
    // draws.
    const std::pair<void (Monkey::*)(), float> gestures[] = {
        {&Monkey::ClickControl, 40},
        {&Monkey::ClickTwice, 8},
        {&Monkey::ClickTwoAtOnce, 8},
        {&Monkey::ClickAndGoBack, 3},
        {&Monkey::ClickBlindly, 10},
        {&Monkey::Drag, 6},
        {&Monkey::TurnWheel, 2},
        {&Monkey::PressPadKey, IsInMatch() && !_bot ? 150 : 4},
        {&Monkey::PressBack, _mood == Mood::EAGER ? 15 : 3},
        {&Monkey::PressConfirm, 5},
        {&Monkey::Type, InputField::Focused() ? 20 : 1},
        {&Monkey::FillForm, InputField::Focused() ? 20 : 0},
        {&Monkey::LookAway, 1},
        {&Monkey::HeadForMatch, _mood == Mood::EAGER ? 100 : 0},
    };
    std::vector<float> weights;
    for (const auto& [gesture, weight] : gestures) weights.push_back(weight);
    // This is set before the gesture runs, so that FillForm can replace it with a rest of its own.
    _framesToRest = _random.Value() < NAP_CHANCE ? NAP : _random.Range(0, LONGEST_REST);
    (this->*gestures[Draw(weights)].first)();
}

void Monkey::ClickControl() {
    // C++ does not fix the order in which arguments are evaluated, so these draws get statements
    // of their own. Inside the call, their order could differ between compilers.
    const Vec2 pixel = SomeControl();
    const int pointer = SomePointer();
    _hands.Click(pixel, pointer, 0, _random.Range(0, LONGEST_CLICK));
}

void Monkey::ClickTwice() {
    const Vec2 pixel = SomeControl();
    _hands.Click(pixel, PointerEvent::MOUSE);
    // The pixel is chosen once, so this click, 0 to 2 frames later, may land on whatever the first
    // one opened there.
    _hands.Click(pixel, PointerEvent::MOUSE, _random.Range(0, 3));
}

// One after the other within a frame, or two fingers that come down together and lift together.
void Monkey::ClickTwoAtOnce() {
    const int held = _random.Range(0, 2);
    for (const int finger : {1, 2}) _hands.Click(SomeControl(), finger, 0, held);
}

void Monkey::ClickAndGoBack() {
    _hands.Click(SomeControl(), PointerEvent::MOUSE);
    // Both are planned for the same frame, so the back key follows the click before a frame has
    // passed.
    PressBack();
}

void Monkey::ClickBlindly() {
    const Vec2 pixel = SomePixel();
    _hands.Click(pixel, SomePointer());
}

void Monkey::Drag() {
    const Vec2 from = SomeControl(), to = SomePixel();
    const int pointer = SomePointer();
    _hands.Drag(from, to, pointer, _random.Range(1, LONGEST_HOLD));
}

void Monkey::TurnWheel() {
    _hands.Plan(0, PointerEvent{.kind = PointerEvent::Kind::WHEEL,
                                .position = SomeControl(),
                                .wheel = {0, _random.Range(-MOST_NOTCHES, MOST_NOTCHES)}});
}

void Monkey::PressPadKey() {
    // This draws only keys whose value is below that of BACK.
    const auto key = static_cast<Key>(_random.Range(0, static_cast<int>(Key::BACK)));
    _hands.Press(key, _random.Range(0, LONGEST_HOLD));
}

void Monkey::PressBack() {
    _hands.Press(Key::BACK, 0);
}

void Monkey::PressConfirm() {
    _hands.Press(Key::CONFIRM, 0);
}

void Monkey::Type() {
    // The 1 brings TAB itself into the range.
    const auto kind = static_cast<TextEvent::Kind>(_random.Range(0, static_cast<int>(TextEvent::Kind::TAB) + 1));
    for (const TextEvent::Kind each : {TextEvent::Kind::INSERT, kind}) {
        _hands.Plan(0, TextEvent{each, ODD_TEXTS[_random.Range(0, static_cast<int>(std::size(ODD_TEXTS)))]});
    }
}

void Monkey::FillForm() {
    int frames = 0;
    for (SceneObject* control : Sights::Controls()) {
        if (!control->Get<InputField>()) continue;
        const bool address = Sights::NameOf(*control).find("/Email/") != std::string::npos;
        _hands.Fill(User::PointAt(*control), address ? "monkey@example.com" : FAVOURITE_WORD, frames);
        // A field takes two frames: the click, then the text. Three fields start at frames 0, 2
        // and 4, and ENTER follows at 6. Resting as long keeps a new gesture from moving the focus
        // halfway through.
        frames += 2;
    }
    _hands.Plan(frames, TextEvent{TextEvent::Kind::ENTER});
    _framesToRest = frames;
}

void Monkey::LookAway() {
    _hands.LookAway(_random.Range(1, NAP));
}

void Monkey::HeadForMatch() {
    for (const char* button : {"Bronze/Start", "HUD/Play"}) {
        if (User::CanClick(button)) return _hands.Click(User::PointAt(button), PointerEvent::MOUSE);
    }
}

Vec2 Monkey::SomeControl() {
    const std::vector<SceneObject*> controls = Sights::Controls();
    if (controls.empty()) return SomePixel();
    std::vector<float> weights;
    weights.reserve(controls.size());
    for (const SceneObject* control : controls) {
        // A control never chosen weighs 1, one chosen three times 0.25. Controls that share a name
        // share a count, and a choice counts even if its click is held back later.
        weights.push_back(1 / static_cast<float>(1 + _tries[Sights::NameOf(*control)]));
    }
    SceneObject& control = *controls[Draw(weights)];
    ++_tries[Sights::NameOf(control)];
    return User::PointAt(control);
}

Vec2 Monkey::SomePixel() {
    const auto across = [this](int size) { return _random.Range(-OVERSHOOT, static_cast<float>(size) + OVERSHOOT); };
    return {across(Screen::Width()), across(Screen::Height())};
}

int Monkey::SomePointer() {
    return _random.Range(0, POINTERS);
}

// Walks along the weights until the drawn amount is used up: for 1, 2, 1 and a value of 0.5 it
// starts with 2, takes off 1 and stops at index 1. The bound keeps a rounding error from running
// past the end. An empty list gives 0, so SomeControl checks for that before it indexes.
size_t Monkey::Draw(const std::vector<float>& weights) {
    float left = _random.Value() * std::accumulate(weights.begin(), weights.end(), 0.0f);
    size_t drawn = 0;
    while (drawn + 1 < weights.size() && left >= weights[drawn]) left -= weights[drawn++];
    return drawn;
}

}  // namespace brimbo
