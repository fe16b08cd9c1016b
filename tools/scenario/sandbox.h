#pragma once

#include "app/game.h"
#include "base/file.h"

namespace brimbo {

struct SandboxOptions {
    Display display = Display::NONE;
    int width = 1280;
    int height = 720;
    uint64_t seed = 1;
    Settings settings;
    /// Empty for a new temporary one.
    std::filesystem::path home;
    /// With this off and no server in the settings (see TestServer), every backend call fails.
    bool localServer = false;
};

/// The real game with a home of its own and a seeded generator, to be stepped by hand (see frames.h).
/// One for the process. Offscreen, frames are drawn only once Screen::Drawing is turned on.
class Sandbox {
public:
    explicit Sandbox(const SandboxOptions& options = {});

    const std::filesystem::path& Home() const { return _home; }

private:
    TemporaryFolder _temporary;
    std::filesystem::path _home;
    Game _game;
};

/// A sandbox whose managers have started, as the first scene would start them. Nobody is signed in.
class StartedSandbox : public Sandbox {
public:
    explicit StartedSandbox(const SandboxOptions& options = {});
};

}  // namespace brimbo
