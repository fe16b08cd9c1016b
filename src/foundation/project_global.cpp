/*
 * Starts the managers, then sets frame rate, resolution and wakefulness. ManagerStartup must have
 * run first, since calling an empty std::function throws.
 */
#include "foundation/project_global.h"

#include <utility>

#include "engine/os/device.h"
#include "engine/os/screen.h"
#include "engine/scene/scenes.h"

namespace brimbo {
namespace {

constexpr int FRAME_RATE = 60;
constexpr int MAX_LINES = 720;

}  // namespace

void ProjectGlobal::Initialize() {
    // The flag is set before the managers start, so a nested call returns at once.
    if (std::exchange(_inited, true)) return;
    _startManagers();
    Screen::TargetFrameRate(FRAME_RATE);
    const Platform platform = Device::GetPlatform();
    if (platform != Platform::WINDOWS && platform != Platform::EDITOR) CapResolution();
    Screen::KeepAwake(true);
}

void ProjectGlobal::CapResolution() {
    _originScreenSize = Vec2(Screen::Width(), Screen::Height());
    if (Screen::Height() <= MAX_LINES) return;
    // A 2560x1440 screen gives 0.5 and so becomes 1280x720.
    const float shrink = MAX_LINES / _originScreenSize.y;
    Screen::SetResolution(static_cast<int>(_originScreenSize.x * shrink), MAX_LINES);
}

bool ProjectGlobal::RequireInitialized() {
    if (!_inited) Scenes::Load(std::string(LOGOSCENE_NAME));
    return _inited;
}

}  // namespace brimbo
