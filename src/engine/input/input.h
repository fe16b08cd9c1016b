// What the player is doing. The window, the driver and the tests all report through the Send functions; what they
// send shows in the next frame's INPUT phase and stays the same for that whole frame.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/math.h"
#include "base/signal.h"

namespace brimbo {

/// Keys by what they mean. The directions are the arrows and WASD; BACK is Escape or a gamepad's start button,
/// and CONFIRM is Enter or its A button.
enum class Key { LEFT, RIGHT, UP, DOWN, ACTION_A, ACTION_B, ACTION_X, ACTION_Y, BACK, CONFIRM, COUNT };
enum class PadButton { A, B, X, Y, COUNT };
/// Where a stick or button press comes from. The pad is all of them together.
enum class PadSource { TOUCH, GAMEPAD, COUNT };
enum class InputDevice { MOUSE, FINGER, KEYBOARD, GAMEPAD };

/// The mouse's left button or a finger.
struct PointerEvent {
    enum class Kind { DOWN, MOVE, UP, WHEEL };
    static constexpr int MOUSE = 0;

    Kind kind = Kind::MOVE;
    /// Screen pixels from the bottom left. The mouse also moves while it is up.
    Vec2 position;
    int id = MOUSE;
    /// Notches; y is positive away from the player.
    Vec2 wheel;
};

/// Typing. Editing keys repeat while they are held, and a paste arrives as INSERT.
struct TextEvent {
    /// COMPOSE is the input method's unfinished text, which replaces the previous one.
    enum class Kind { INSERT, COMPOSE, BACKSPACE, DELETE, LEFT, RIGHT, HOME, END, SELECT_ALL, ENTER, TAB };

    Kind kind = Kind::INSERT;
    std::string text;
};

struct ButtonState {
    /// A press shorter than a frame is still held for one.
    bool held = false;
    /// Only in the frame of the change.
    bool pressed = false;
    bool released = false;
};

namespace Input {

ButtonState State(Key key);
/// From the direction keys: -1, 0 or 1 on each axis, y up.
Vec2 KeyAxes();
/// From the touch stick or a gamepad, whichever is pushed further: at most 1 long, y up.
Vec2 Stick();
/// From the touch buttons, a gamepad and the action keys.
ButtonState State(PadButton button);
const std::vector<PointerEvent>& Pointers();
const std::vector<TextEvent>& Typing();
/// What the player last pressed or steered with. The mouse, until they do.
InputDevice ActiveDevice();

/// While a text field has the focus, keys type and do not steer. `caret` tells the input method where to pop up.
void BeginTyping(Vec2 caret);
void EndTyping();
std::optional<Vec2> TypingAt();

/// Asks for a short rumble, of strength 0..1, from the gamepads.
void Vibrate(float strength, float seconds);
Signal<float, float>& Vibrated();

void Send(Key key, bool down);
void Send(PadSource source, PadButton button, bool down);
void Send(PadSource source, Vec2 stick);
void Send(PointerEvent event);
void Send(TextEvent event);

}  // namespace Input

/// Before the UI is installed, which reads the frame's input in the same phase.
void InstallInput();

}  // namespace brimbo
