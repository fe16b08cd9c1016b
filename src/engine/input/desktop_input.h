#pragma once

#include <SDL.h>

#include <array>

#include "engine/input/gamepads.h"
#include "engine/input/input.h"

namespace brimbo {

/// Turns a window's keyboard, mouse, touch and gamepad events into Input's.
class DesktopInput {
public:
    explicit DesktopInput(SDL_Window& window);

    void Handle(const SDL_Event& event);
    /// Once a frame, after the events.
    void Update();

private:
    void HandleKey(const SDL_KeyboardEvent& event);
    void SendMouse(PointerEvent::Kind kind, int x, int y, Vec2 wheel = {}) const;
    /// A high-DPI window has more pixels than the points that SDL reports positions in.
    float PixelsPerPoint() const;

    SDL_Window& _window;
    Gamepads _gamepads;
    std::array<bool, SDL_NUM_SCANCODES> _down{};
};

}  // namespace brimbo
