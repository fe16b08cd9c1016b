#include "engine/os/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/input/desktop_input.h"
#include "engine/os/device.h"
#include "engine/os/quiet_libraries.h"
#include "engine/os/screen.h"
#include "engine/os/window_placement.h"
#include "engine/os/window_size.h"
#include "engine/scene/world.h"

namespace brimbo {
namespace {

/// About a second, in which a desktop frames a new window.
constexpr int SETTLE_FRAMES = 60;

[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

SDL_Window* Open(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // A desktop window is shown only once it has its place.
    const Uint32 shown = options.offscreen ? 0 : SDL_WINDOW_HIDDEN;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | shown);
    if (!window) Fail("cannot open a window with OpenGL ES 3");
    return window;
}

WindowBorders FrameOf(SDL_Window* window) {
    WindowBorders frame;
    // Until the desktop has framed the window this fails and leaves it at 0.
    SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right);
    return frame;
}

/// Sizes the window to the largest 16:9 that its display has room for, frame and all.
void FitToDisplay(SDL_Window* window, WindowBorders frame) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) != 0) return;
    const DesktopRect place = PlaceWindow({usable.x, usable.y, usable.w, usable.h}, frame);
    SDL_SetWindowSize(window, place.width, place.height);
    SDL_SetWindowPosition(window, place.x, place.y);
}

/// F11, or Alt and Enter.
bool TogglesFullScreen(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    return key == SDLK_F11 || (enter && (event.key.keysym.mod & KMOD_ALT));
}

void OpenOnDesktop(const std::string& url) {
    // The desktop's opener would take a leading dash for an option.
    if (url.starts_with('-') || SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open {}", url);
}

}  // namespace

Window::Video::Video(bool offscreen) {
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Fingers and the mouse are both handled as pointers; neither should also pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const QuietLibraries quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display");
    // With no display SDL falls back on drawing to nowhere, which helps only those who asked for it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display (neither DISPLAY nor WAYLAND_DISPLAY leads to one)");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : _video(options.offscreen),
      _window(Open(options), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    if (!_context) Fail("this machine has no OpenGL ES 3");
    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(_window.get(), MIN_WINDOW_WIDTH, MIN_WINDOW_HEIGHT);
        FitToDisplay(_window.get(), _frame);
        SDL_ShowWindow(_window.get());
        _framesToSettle = SETTLE_FRAMES;
        SDL_GL_SetSwapInterval(1);
        float dpi = 0;
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), nullptr, &dpi, nullptr);
        if (dpi > 0) Screen::_dpi = dpi;
        _input = std::make_unique<DesktopInput>(*_window);
        _urls = Device::UrlOpened().Connect(OpenOnDesktop);
    }
    MeasurePicture();
    Screen::_canDraw = true;
}

Window::~Window() {
    Screen::Closing().Raise();
    Screen::_canDraw = false;
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (_input) _input->Update();
    if (_framesToSettle > 0) Settle();
    Screen::KeepAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    MeasurePicture();
}

void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) World::Quit();
    // The key goes no further, so that Alt and Enter do not also press a button.
    if (TogglesFullScreen(event)) return ToggleFullScreen();
    if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Device::Paused().Raise(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Device::Paused().Raise(false);
    }
    if (_input) _input->Handle(event);
}

// The desktop frames a window some time after it is shown, and only then is it known whether the frame fits.
void Window::Settle() {
    --_framesToSettle;
    const WindowBorders frame = FrameOf(_window.get());
    if (frame == _frame || (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN)) return;
    _frame = frame;
    FitToDisplay(_window.get(), frame);
}

void Window::ToggleFullScreen() {
    const bool full = SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN;
    if (SDL_SetWindowFullscreen(_window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning("cannot switch to {} ({})", full ? "a window" : "full screen", SDL_GetError());
    }
}

void Window::MeasurePicture() {
    const PixelSize size = DrawableSize(_window.get());
    if (size != PixelSize{Screen::Width(), Screen::Height()}) Log::Debug("drawing at {}x{}", size.width, size.height);
    Screen::Resize(size.width, size.height);
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace brimbo
