/*
 * Opens the controllers that SDL reports and merges them into one GAMEPAD source. Button events go
 * to Input as they arrive, while sticks and crosses are read once per Update and added up. Rumble
 * runs the other way, from Input::Vibrated to every open pad.
 */
#include "engine/input/gamepads.h"

#include "engine/input/input.h"

namespace brimbo {
namespace {

constexpr float DEAD_ZONE = 0.22f;

void SendButton(int button, bool down) {
    // The cast below needs both enums to number A, B, X and Y from 0 to 3.
    static_assert(SDL_CONTROLLER_BUTTON_A == 0 && SDL_CONTROLLER_BUTTON_Y == static_cast<int>(PadButton::Y));
    if (button <= SDL_CONTROLLER_BUTTON_Y) Input::Send(PadSource::GAMEPAD, static_cast<PadButton>(button), down);
    if (button == SDL_CONTROLLER_BUTTON_A) Input::Send(Key::CONFIRM, down);
    if (button == SDL_CONTROLLER_BUTTON_START || button == SDL_CONTROLLER_BUTTON_BACK) Input::Send(Key::BACK, down);
}

Vec2 Direction(SDL_GameController* pad) {
    const auto held = [pad](SDL_GameControllerButton button) { return SDL_GameControllerGetButton(pad, button); };
    const Vec2 cross(held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) - held(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                     held(SDL_CONTROLLER_BUTTON_DPAD_UP) - held(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    const Vec2 stick = Vec2(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
                            -SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY)) /
                       static_cast<float>(SDL_JOYSTICK_AXIS_MAX);
    // A stick at rest rarely reads exactly 0. At 5000 of 32767 its length is 0.15, inside the dead
    // zone, so the cross decides.
    return Length(stick) > DEAD_ZONE ? stick : cross;
}

}  // namespace

Gamepads::Gamepads()
    : _vibration(Input::Vibrated().Connect([this](float strength, float seconds) { Rumble(strength, seconds); })) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Info("no gamepads: {}", SDL_GetError());
}

Gamepads::~Gamepads() {
    // Pads must close before the subsystem quits, and the member itself would be destroyed only
    // after this body.
    _pads.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Handle(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        if (auto* pad = SDL_GameControllerOpen(event.cdevice.which)) _pads.emplace_back(pad, SDL_GameControllerClose);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // A removal event names an instance id, not the device index used for opening, so the pads
        // are asked whether they are still attached.
        std::erase_if(_pads, [](const auto& pad) { return !SDL_GameControllerGetAttached(pad.get()); });
    } else if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
        SendButton(event.cbutton.button, event.cbutton.state == SDL_PRESSED);
    }
}

void Gamepads::Update() const {
    Vec2 direction;
    // The sum may be longer than 1; Input::Send shortens it.
    for (const auto& pad : _pads) direction += Direction(pad.get());
    Input::Send(PadSource::GAMEPAD, direction);
}

void Gamepads::Rumble(float strength, float seconds) const {
    const auto motor = static_cast<Uint16>(Clamp01(strength) * UINT16_MAX);
    for (const auto& pad : _pads) SDL_GameControllerRumble(pad.get(), motor, motor, RoundToInt(seconds * 1000));
}

}  // namespace brimbo
