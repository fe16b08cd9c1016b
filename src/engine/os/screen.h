#pragma once

#include "base/signal.h"

namespace brimbo {

/// In pixels, from the bottom left.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
};

/// The picture's size and pace. With no window it is 1280 by 720 all the same, so that layouts and clicks work.
class Screen {
public:
    /// The window's real pixels.
    static int Width() { return _width; }
    static int Height() { return _height; }
    static void Resize(int width, int height);
    /// A desktop window has no notch: all of it.
    static ScreenRect SafeArea();
    /// Pixels to the inch; 96 where the display does not say.
    static float Dpi() { return _dpi; }

    /// Caps the size at which the 3D world is drawn. The window keeps its size and shape, and the UI stays sharp.
    static void SetResolution(int width, int height);
    static int RenderWidth();
    static int RenderHeight();

    static int TargetFrameRate() { return _frameRate; }
    static void TargetFrameRate(int framesPerSecond) { _frameRate = framesPerSecond; }
    static bool KeepAwake() { return _keepAwake; }
    static void KeepAwake(bool awake) { _keepAwake = awake; }

    /// Whether every frame is drawn: never without a window. The driver turns it off between the pictures that it
    /// wants.
    static bool Drawing() { return _canDraw && _drawing; }
    static void Drawing(bool drawing) { _drawing = drawing; }
    /// The last moment to give back what was made in the context.
    static Signal<>& Closing();

private:
    friend class Window;
    static inline int _width = 1280;
    static inline int _height = 720;
    static inline float _dpi = 96;
    static inline int _maxRenderHeight = 0;
    static inline int _frameRate = 60;
    static inline bool _keepAwake = false;
    static inline bool _canDraw = false;
    static inline bool _drawing = true;
};

}  // namespace brimbo
