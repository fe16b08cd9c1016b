#pragma once

#include <filesystem>
#include <string_view>

#include "scenario/sandbox.h"

namespace brimbo {

/// Where a set of pictures goes, and the screen and language to take them in.
struct Gallery {
    std::filesystem::path PathFor(std::string_view name) const;
    /// Lets that much game time pass, for windows to finish popping in, and saves the picture. Whatever
    /// LayoutFlaws finds in it is logged as a fault.
    void Shoot(std::string_view name, float afterSeconds = 1) const;
    /// Saves that much game time as a sheet of frames.
    void Film(std::string_view name, float seconds) const;
    /// Without a display, the windows are only measured.
    bool Draws() const { return sandbox.display != Display::NONE; }

    std::filesystem::path folder;
    /// For the Sandbox that each set starts.
    SandboxOptions sandbox{.display = Display::OFFSCREEN};
};

}  // namespace brimbo
