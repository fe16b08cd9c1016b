/*
 * Runs the installers of the engine's systems in a fixed order, in which input has to come before
 * the UI.
 */
#include "engine/install.h"

#include "engine/animation/install.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"

namespace brimbo {

void InstallEngine() {
    InstallPhysics();
    InstallInput();
    InstallAnimation();
    InstallAudio();
    InstallRender();
    InstallUi();
}

}  // namespace brimbo
