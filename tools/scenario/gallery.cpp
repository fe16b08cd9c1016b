#include "scenario/gallery.h"

#include <fmt/core.h>

namespace brimbo {

std::filesystem::path Gallery::PathFor(std::string_view name) const {
    return folder / fmt::format("{}.png", name);
}

std::vector<GalleryRoom> GalleryRooms() {
    std::vector<GalleryRoom> rooms;
    return rooms;
}

}  // namespace brimbo
