#pragma once

#include <filesystem>
#include <memory>

#include "app/settings.h"

namespace brimbo {

class ServerSession;
class Speaker;
class Window;

enum class Display { WINDOW, OFFSCREEN, NONE };

struct GameOptions {
    std::filesystem::path home;
    Settings settings;
    /// Only a real window comes with sound.
    Display display = Display::WINDOW;
    int width = 1280;
    int height = 720;
    /// Whether a server is started in this process when the settings name none.
    bool localServer = true;
};

/// Everything around the scenes: the device, the window, the speaker and the way to the server. One for the process,
/// after InstallGame. It opens no scene by itself.
class Game {
public:
    explicit Game(const GameOptions& options);
    ~Game();

    /// Runs frames in real time until the game quits.
    void Run();

private:
    std::unique_ptr<ServerSession> _server;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Speaker> _speaker;
};

}  // namespace brimbo
