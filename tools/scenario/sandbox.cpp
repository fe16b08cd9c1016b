#include "scenario/sandbox.h"

#include "base/random.h"
#include "engine/os/screen.h"

namespace brimbo {

Sandbox::Sandbox(const SandboxOptions& options)
    : _home(options.home.empty() ? _temporary.Path() : options.home),
      _game({_home, options.settings, options.display, options.width, options.height, options.localServer}) {
    Random::Seed(options.seed);
    Screen::Drawing(options.display == Display::WINDOW);
}

}  // namespace brimbo
