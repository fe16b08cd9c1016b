#include <algorithm>

#include "base/log.h"
#include "commands.h"
#include "scenario/child_process.h"
#include "scenario/gallery/picture_sets.h"

namespace brimbo {
namespace {

int Take(const PictureSet& set, const Gallery& gallery) {
    int faults = 0;
    const Log::Listener counter([&](Log::Level level, std::string_view) { faults += level == Log::Level::FAULT; });
    set.take(gallery);
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int GalleryCommand::Run() const {
    Gallery gallery{folder};
    std::tie(gallery.sandbox.width, gallery.sandbox.height) = size;
    gallery.sandbox.settings.device.locale = Locale::Parse(language);
    std::filesystem::create_directories(folder);

    int result = EXIT_SUCCESS;
    for (const PictureSet& set : PICTURE_SETS) {
        if (!only.empty() && std::ranges::find(only, set.name) == only.end()) continue;
        if (ChildProcess([&] { return Take(set, gallery); }).Wait() == EXIT_SUCCESS) continue;
        Log::Error("the \"{}\" pictures failed", set.name);
        result = EXIT_FAILURE;
    }
    return result;
}

}  // namespace brimbo
