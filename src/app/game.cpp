#include "app/game.h"

#include <malloc.h>

#include "app/server_session.h"
#include "engine/audio/speaker.h"
#include "engine/os/frame_pacer.h"
#include "engine/os/screen.h"
#include "engine/os/window.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace brimbo {
namespace {

// Left to itself, the allocator raises these limits to the largest block that it has seen, and then keeps the room of
// every mesh and picture that was ever built.
void ReturnLargeBlocksToTheSystem() {
    constexpr int MEGABYTE = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, MEGABYTE);
    mallopt(M_TRIM_THRESHOLD, 4 * MEGABYTE);
}

}  // namespace

Game::Game(const GameOptions& options) : _server(std::make_unique<ServerSession>(options)) {
    ReturnLargeBlocksToTheSystem();
    Screen::Resize(options.width, options.height);
    if (options.display != Display::NONE) {
        const bool offscreen = options.display == Display::OFFSCREEN;
        _window = std::make_unique<Window>(WindowOptions{"Brimbo", options.width, options.height, offscreen});
    }
    if (options.display == Display::WINDOW) _speaker = std::make_unique<Speaker>();

    DeviceInfo device = options.settings.device;
    device.folder = options.home / _server->PlayerFolder();
    Device::Configure(std::move(device));
    std::filesystem::create_directories(Device::PersistentDataPath());
    // The outside services' log there names the player's id, which is all that guards their mail.
    std::filesystem::permissions(Device::Info().folder, std::filesystem::perms::owner_all);
}

Game::~Game() {
    World::Clear();
}

void Game::Run() {
    std::string shown;
    for (FramePacer pacer; !World::IsQuitting();) {
        const float delta = pacer.Wait();
        if (_window) _window->PumpEvents();
        World::Step(delta);
        if (_window) _window->Present();
        if (shown != Scenes::Current()) Log::Debug("showing {}", shown = Scenes::Current());
    }
}

}  // namespace brimbo
