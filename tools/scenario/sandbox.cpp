#include "scenario/sandbox.h"

#include "base/random.h"
#include "engine/os/screen.h"
#include "foundation/project_global.h"

namespace brimbo {

Sandbox::Sandbox(const SandboxOptions& options)
    : _home(options.home.empty() ? _temporary.Path() : options.home),
      _game({_home, options.settings, options.display, options.width, options.height, options.localServer}) {
    Random::Seed(options.seed);
    Screen::Drawing(options.display == Display::WINDOW);
}

StartedSandbox::StartedSandbox(const SandboxOptions& options) : Sandbox(options) {
    ProjectGlobal::Initialize();
}

}  // namespace brimbo
