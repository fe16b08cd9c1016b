/*
 * Gathers what Send reports in one global and, in each INPUT phase, turns it into a second one
 * that State, Stick, Pointers and Typing read. BeginFrame advances the keys first, then the pad,
 * which is partly built from them, and then moves the event lists over. The active device and the
 * typing caret stand outside this and change at once.
 */
#include "engine/input/input.h"

#include <array>

#include "engine/scene/world.h"

namespace brimbo {
namespace {

template <class Enum, class Value>
struct ByEnum : std::array<Value, static_cast<size_t>(Enum::COUNT)> {
    Value& operator()(Enum index) { return (*this)[static_cast<size_t>(index)]; }
};

/// A button as reported between two frames.
struct Switch {
    void Set(bool isDown) {
        down = isDown;
        wasDown |= isDown;
    }
    // A tap that begins and ends between two frames leaves down false but wasDown true, so one
    // Take says held and the next does not. The exchange comes first because || would skip it
    // while down is true, and the latch would then outlast the release.
    bool Take() { return std::exchange(wasDown, false) || down; }

    bool down = false;
    bool wasDown = false;
};

struct Reported {
    ByEnum<Key, Switch> keys{};
    ByEnum<PadSource, ByEnum<PadButton, Switch>> buttons{};
    ByEnum<PadSource, Vec2> sticks{};
    std::vector<PointerEvent> pointers;
    std::vector<TextEvent> typing;
} reported;

struct ThisFrame {
    ByEnum<Key, ButtonState> keys{};
    ByEnum<PadButton, ButtonState> buttons{};
    Vec2 stick;
    std::vector<PointerEvent> pointers;
    std::vector<TextEvent> typing;
} frame;

std::optional<Vec2> typingAt;
InputDevice activeDevice = InputDevice::MOUSE;

// Held now but not last frame gives pressed, the opposite gives released, and no change gives
// neither.
void Advance(ButtonState& state, bool held) {
    state = {held, held && !state.held, !held && state.held};
}

void AdvancePad() {
    for (size_t button = 0; button < frame.buttons.size(); ++button) {
        // ACTION_A to ACTION_Y must stay in PadButton's order: button 2 is X and reads ACTION_X.
        bool held = frame.keys[static_cast<size_t>(Key::ACTION_A) + button].held;
        // Using |= calls Take on each source even when held is already true, so no old press is
        // left over.
        for (auto& source : reported.buttons) held |= source[button].Take();
        Advance(frame.buttons[button], held);
    }
    const Vec2 touch = reported.sticks(PadSource::TOUCH), gamepad = reported.sticks(PadSource::GAMEPAD);
    frame.stick = Length(touch) > Length(gamepad) ? touch : gamepad;
}

void BeginFrame() {
    for (size_t key = 0; key < frame.keys.size(); ++key) Advance(frame.keys[key], reported.keys[key].Take());
    AdvancePad();
    frame.pointers = std::exchange(reported.pointers, {});
    frame.typing = std::exchange(reported.typing, {});
}

}  // namespace

ButtonState Input::State(Key key) {
    return frame.keys(key);
}
ButtonState Input::State(PadButton button) {
    return frame.buttons(button);
}
Vec2 Input::Stick() {
    return frame.stick;
}
const std::vector<PointerEvent>& Input::Pointers() {
    return frame.pointers;
}
const std::vector<TextEvent>& Input::Typing() {
    return frame.typing;
}

InputDevice Input::ActiveDevice() {
    return activeDevice;
}

Vec2 Input::KeyAxes() {
    return {State(Key::RIGHT).held - State(Key::LEFT).held, State(Key::UP).held - State(Key::DOWN).held};
}

void Input::BeginTyping(Vec2 caret) {
    typingAt = caret;
}
void Input::EndTyping() {
    typingAt.reset();
}
std::optional<Vec2> Input::TypingAt() {
    return typingAt;
}

void Input::Vibrate(float strength, float seconds) {
    Vibrated().Raise(strength, seconds);
}

Signal<float, float>& Input::Vibrated() {
    static Signal<float, float> vibrated;
    return vibrated;
}

void Input::Send(Key key, bool down) {
    // These come from gamepads too, and they type nothing.
    const bool forMenus = key == Key::BACK || key == Key::CONFIRM;
    if (down && !forMenus) activeDevice = InputDevice::KEYBOARD;
    // While typing, steering keys are reported as up even when pressed, and a real release still
    // passes.
    reported.keys(key).Set(down && (!typingAt || forMenus));
}
void Input::Send(PadSource source, PadButton button, bool down) {
    if (down && source == PadSource::GAMEPAD) activeDevice = InputDevice::GAMEPAD;
    reported.buttons(source)(button).Set(down);
}
void Input::Send(PadSource source, Vec2 stick) {
    if (stick != Vec2(0) && source == PadSource::GAMEPAD) activeDevice = InputDevice::GAMEPAD;
    // A push of (1, 1) becomes about (0.71, 0.71). The value stands until the same source reports
    // again.
    reported.sticks(source) = Vec2(ClampLength(Vec3(stick, 0), 1));
}
void Input::Send(PointerEvent event) {
    if (event.kind == PointerEvent::Kind::DOWN) {
        // Among pointer events only a press changes the device; a mouse that merely moves or
        // scrolls does not.
        activeDevice = event.id == PointerEvent::MOUSE ? InputDevice::MOUSE : InputDevice::FINGER;
    }
    reported.pointers.push_back(event);
}
void Input::Send(TextEvent event) {
    reported.typing.push_back(std::move(event));
}

void InstallInput() {
    World::On(Phase::INPUT).ConnectForever(BeginFrame);
}

}  // namespace brimbo
