/*
 * Lets the game run for a while, then saves a single screenshot or a sheet of frames under the
 * gallery's folder.
 */
#include "scenario/gallery/gallery.h"

#include <fmt/core.h>

#include "base/log.h"
#include "engine/render/renderer.h"
#include "scenario/frames.h"
#include "scenario/gallery/contact_sheet.h"
#include "scenario/gallery/layout_flaws.h"

namespace brimbo {

std::filesystem::path Gallery::PathFor(std::string_view name) const {
    return folder / fmt::format("{}.png", name);
}

void Gallery::Shoot(std::string_view name, float afterSeconds) const {
    RunSeconds(afterSeconds);
    // Runs with or without a display, so layouts are checked even where no picture can be saved.
    for (const std::string& flaw : LayoutFlaws()) Log::Write(Log::Level::FAULT, fmt::format("{}: {}", name, flaw));
    if (Draws()) Renderer::SaveScreenshot(PathFor(name));
}

void Gallery::Film(std::string_view name, float seconds) const {
    constexpr int COLUMNS = 4, PICTURES = 12;
    std::vector<Bitmap> strip;
    for (int picture = 0; picture < PICTURES; ++picture) {
        RunSeconds(seconds / PICTURES);
        // Twelve captures in four columns fill three rows, in reading order.
        if (Draws()) strip.push_back(Renderer::Capture());
    }
    if (Draws()) ContactSheet(strip, COLUMNS).SavePng(PathFor(name));
}

}  // namespace brimbo
