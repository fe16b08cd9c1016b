/*
 * Translates SDL events into Input::Send calls: bound keys, editing keys, text and pointers, with
 * the rest left to Gamepads. Positions leave here as pixels from the bottom left, while SDL counts
 * from the top, in points for the mouse and in fractions of the window for fingers. Handle takes
 * each event as it comes; Update then sends the gamepads' direction and switches SDL's text input
 * on or off to match Input::TypingAt.
 */
#include "engine/input/desktop_input.h"

#include <algorithm>
#include <climits>

#include "base/owned.h"
#include "engine/os/screen.h"

namespace brimbo {
namespace {

using Pointer = PointerEvent::Kind;
using Edit = TextEvent::Kind;

/// By position, so that the clusters keep their shape on every layout: WASD with JKL-I, or the arrows with ZXCV.
constexpr std::pair<SDL_Scancode, Key> KEYS[] = {
    {SDL_SCANCODE_A, Key::LEFT},         {SDL_SCANCODE_LEFT, Key::LEFT},
    {SDL_SCANCODE_D, Key::RIGHT},        {SDL_SCANCODE_RIGHT, Key::RIGHT},
    {SDL_SCANCODE_W, Key::UP},           {SDL_SCANCODE_UP, Key::UP},
    {SDL_SCANCODE_S, Key::DOWN},         {SDL_SCANCODE_DOWN, Key::DOWN},
    {SDL_SCANCODE_J, Key::ACTION_A},     {SDL_SCANCODE_Z, Key::ACTION_A},
    {SDL_SCANCODE_K, Key::ACTION_B},     {SDL_SCANCODE_X, Key::ACTION_B},
    {SDL_SCANCODE_SPACE, Key::ACTION_B}, {SDL_SCANCODE_L, Key::ACTION_X},
    {SDL_SCANCODE_C, Key::ACTION_X},     {SDL_SCANCODE_I, Key::ACTION_Y},
    {SDL_SCANCODE_V, Key::ACTION_Y},     {SDL_SCANCODE_ESCAPE, Key::BACK},
    {SDL_SCANCODE_RETURN, Key::CONFIRM}, {SDL_SCANCODE_KP_ENTER, Key::CONFIRM},
};

// By keycode rather than position, since editing follows the user's own layout.
constexpr std::pair<SDL_Keycode, Edit> EDITING_KEYS[] = {
    {SDLK_BACKSPACE, Edit::BACKSPACE}, {SDLK_DELETE, Edit::DELETE},  {SDLK_LEFT, Edit::LEFT},
    {SDLK_RIGHT, Edit::RIGHT},         {SDLK_HOME, Edit::HOME},      {SDLK_END, Edit::END},
    {SDLK_RETURN, Edit::ENTER},        {SDLK_KP_ENTER, Edit::ENTER}, {SDLK_TAB, Edit::TAB},
};

void SendEditingKey(const SDL_Keysym& key) {
    if (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) {
        // SDL allocates the clipboard text, and the caller must release it with SDL_free.
        const Owned<char, SDL_free> pasted(SDL_GetClipboardText());
        if (pasted) Input::Send(TextEvent{Edit::INSERT, pasted.get()});
    }
    if (key.sym == SDLK_a && (key.mod & (KMOD_CTRL | KMOD_GUI))) Input::Send(TextEvent{Edit::SELECT_ALL});
    for (const auto& [code, edit] : EDITING_KEYS) {
        if (code == key.sym) Input::Send(TextEvent{edit});
    }
}

void SendFinger(Pointer kind, const SDL_TouchFingerEvent& finger) {
    // SDL gives 0 to 1 from the top left: (0.25, 0.25) on an 800 by 600 screen becomes (200, 450).
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * Vec2(Screen::Width(), Screen::Height());
    // The remainder is 0 to INT_MAX - 1, so finger ids start at 1 and none is taken for the mouse,
    // which is 0.
    Input::Send(PointerEvent{kind, position, 1 + static_cast<int>(static_cast<uint64_t>(finger.fingerId) % INT_MAX)});
}

}  // namespace

DesktopInput::DesktopInput(SDL_Window& window) : _window(window) {
    // SDL may begin with text input on; here it waits until Update sees a caret.
    SDL_StopTextInput();
}

void DesktopInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Input::Send(TextEvent{Edit::INSERT, event.text.text});
        case SDL_TEXTEDITING: return Input::Send(TextEvent{Edit::COMPOSE, event.edit.text});
        case SDL_MOUSEMOTION: return SendMouse(Pointer::MOVE, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return SendMouse(event.button.state ? Pointer::DOWN : Pointer::UP, event.button.x, event.button.y);
        case SDL_MOUSEWHEEL:
            return SendMouse(Pointer::WHEEL, event.wheel.mouseX, event.wheel.mouseY,
                             {event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN: return SendFinger(Pointer::DOWN, event.tfinger);
        case SDL_FINGERMOTION: return SendFinger(Pointer::MOVE, event.tfinger);
        case SDL_FINGERUP: return SendFinger(Pointer::UP, event.tfinger);
        default: return _gamepads.Handle(event);
    }
}

void DesktopInput::HandleKey(const SDL_KeyboardEvent& event) {
    _down[event.keysym.scancode] = event.state == SDL_PRESSED;
    // Ahead of the repeat check below, so that a held Backspace goes on deleting.
    if (event.state == SDL_PRESSED && Input::TypingAt()) SendEditingKey(event.keysym);
    const auto* binding = std::ranges::find(KEYS, event.keysym.scancode, &std::pair<SDL_Scancode, Key>::first);
    if (binding == std::end(KEYS) || event.repeat) return;
    // Several scancodes share a key: with A and Left both down, letting go of A still sends LEFT
    // as held. This is why _down is updated first.
    const auto holdsIt = [&](const auto& other) { return other.second == binding->second && _down[other.first]; };
    Input::Send(binding->second, std::ranges::any_of(KEYS, holdsIt));
}

void DesktopInput::SendMouse(Pointer kind, int x, int y, Vec2 wheel) const {
    const Vec2 fromTop = Vec2(x, y) * PixelsPerPoint();
    Input::Send(PointerEvent{kind, {fromTop.x, Screen::Height() - fromTop.y}, PointerEvent::MOUSE, wheel});
}

// Both sizes are SDL's, which may be wrong in the same way about a window that did not get the full screen it asked
// for; their ratio is still right.
float DesktopInput::PixelsPerPoint() const {
    int points = 1, pixels = 1;
    SDL_GetWindowSize(&_window, &points, nullptr);
    SDL_GL_GetDrawableSize(&_window, &pixels, nullptr);
    // This is 2 when 1280 points cover 2560 pixels; max keeps a width of 0 from being divided by.
    return static_cast<float>(pixels) / static_cast<float>(std::max(points, 1));
}

void DesktopInput::Update() {
    _gamepads.Update();
    const std::optional<Vec2> caret = Input::TypingAt();
    if (caret.has_value() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!caret) return SDL_StopTextInput();
    // SendMouse in reverse: on a screen 1200 pixels high at 2 pixels per point, a caret at (300,
    // 200) becomes (150, 500).
    const glm::ivec2 point = Vec2(caret->x, Screen::Height() - caret->y) / PixelsPerPoint();
    const SDL_Rect place{point.x, point.y, 1, 1};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

}  // namespace brimbo
