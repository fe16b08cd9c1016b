#pragma once

#include <memory>
#include <string>

#include "base/signal.h"
#include "engine/os/window_placement.h"

struct SDL_Window;
union SDL_Event;

namespace brimbo {

class DesktopInput;

struct WindowOptions {
    std::string title;
    /// Only for an offscreen context: a window on the desktop takes the room that its display has.
    int width = 1280;
    int height = 720;
    /// An OpenGL context with nothing on the desktop. It needs no display, takes no input and opens no addresses.
    bool offscreen = false;
};

/// The desktop window with its OpenGL ES 3 context. Throws std::runtime_error, in one plain line, without either.
/// F11, or Alt and Enter, switch it to full screen and back.
class Window {
public:
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Passes on what the desktop reported since the last call. Before each frame.
    void PumpEvents();
    /// Shows the frame that was drawn.
    void Present();

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void Settle();
    void ToggleFullScreen();
    void MeasurePicture();

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::unique_ptr<DesktopInput> _input;
    Subscription _urls;
    /// The frame that the window was last fitted with, and how long to watch for a new one.
    WindowBorders _frame;
    int _framesToSettle = 0;
};

}  // namespace brimbo
