#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "base/signal.h"

namespace brimbo {

/// Every connected gamepad, as one. They may be plugged in and out at any time.
class Gamepads {
public:
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;

    void Handle(const SDL_Event& event);
    void Update() const;

private:
    void Rumble(float strength, float seconds) const;

    std::vector<std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)>> _pads;
    Subscription _vibration;
};

}  // namespace brimbo
