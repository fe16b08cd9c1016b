#include "scenario/sandbox.h"

#include "base/random.h"
#include "engine/os/screen.h"
#include "foundation/project_global.h"
#include "foundation/text/string_manager.h"

namespace brimbo {
namespace {

/// The game only shows a key that has no text; here it fails the run. "tip_3" is a key, and no finished text.
void ReportMissingKey(std::string_view id) {
    if (id.find('_') == id.npos || id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != id.npos) return;
    Log::Write(Log::Level::FAULT, fmt::format(R"(There is no text for the key "{}")", id));
}

}  // namespace

Sandbox::Sandbox(const SandboxOptions& options)
    : _home(options.home.empty() ? _temporary.Path() : options.home),
      _game({_home, options.settings, options.display, options.width, options.height, options.localServer}) {
    StringManager::NotFound().ConnectForever(ReportMissingKey);
    Random::Seed(options.seed);
    Screen::Drawing(options.display == Display::WINDOW);
}

StartedSandbox::StartedSandbox(const SandboxOptions& options) : Sandbox(options) {
    ProjectGlobal::Initialize();
}

}  // namespace brimbo
