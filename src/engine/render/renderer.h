#pragma once

#include "base/signal.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu/geometry.h"
#include "engine/render/view.h"

namespace brimbo {

class Overlay;
class RenderTexture;
class SceneObject;

/// Draws frames: the cameras with a texture, those of the screen, and then the overlay.
/// Whatever draws needs the window's context; the rest is safe without one.
namespace Renderer {

/// Into the window, which the caller then presents.
void DrawFrame();
/// Waits until everything drawn so far is really done, for timing it.
void Finish();
/// The present frame at the window's size, with smooth edges whatever the setting.
Bitmap Capture();
/// Throws when the file cannot be written.
void SaveScreenshot(const std::filesystem::path& file);
/// Only that object and what is below it, with smooth edges on a transparent background. For portraits.
void DrawAlone(SceneObject& root, const Lens& lens, RenderTexture& target);

/// Raised before anything is drawn, and never in a frame that is not: the place for work that is only seen.
Signal<>& BeforeDraw();
/// Null for none. It must outlive the drawing.
void SetOverlay(Overlay* overlay);
/// Whether the window's edges are smoothed. Until it is set: yes, unless the processor does the drawing.
void Smoothing(bool on);

/// What the last frame drew, overlay included.
DrawStats Stats();

}  // namespace Renderer

/// Registers the components of this folder, and the drawing of each frame.
void InstallRender();

}  // namespace brimbo
