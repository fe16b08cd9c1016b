#include "engine/ui/draw/atlas.h"

#include "engine/render/gpu/texture.h"

namespace brimbo {
namespace {

constexpr int FIRST_SIDE = 2048;
constexpr int LARGEST_SIDE = 4096;
/// Clear pixels round each picture, so that filtering does not reach its neighbours.
constexpr int MARGIN = 1;
/// A shelf takes pictures down to this share of its height.
constexpr float SNUG = 0.66f;
/// A new shelf is this much higher than its first picture, for the slightly larger ones that follow.
constexpr float HEADROOM = 1.12f;

}  // namespace

Atlas::Atlas() : _texture(std::make_shared<Texture>(FIRST_SIDE, FIRST_SIDE)) {}

void Atlas::Clear() {
    _patches.clear();
    _shelves.clear();
    _full = false;
}

void Atlas::Grow() {
    if (_texture->Width() < LARGEST_SIDE) _texture = std::make_shared<Texture>(LARGEST_SIDE, LARGEST_SIDE);
    Clear();
}

Patch Atlas::Add(const PatchKey& key, const Cutout& cutout) {
    const Bitmap& picture = cutout.bitmap;
    if (picture.pixels.empty()) return _patches[key];
    Bitmap framed(picture.width + 2 * MARGIN, picture.height + 2 * MARGIN);
    const auto corner = Claim(framed.width, framed.height);
    if (!corner) {
        _full = true;
        return _patches[key];
    }
    framed.Paste(picture, MARGIN, MARGIN);
    _texture->Upload(corner->x, corner->y, framed.width, framed.height, framed.pixels.data());

    const float side = _texture->Width();
    const Vec2 topLeft(*corner + MARGIN);
    const Vec2 size(picture.width, picture.height);
    const Box uv{(topLeft + Vec2(0, size.y)) / side, (topLeft + Vec2(size.x, 0)) / side};
    return _patches[key] = {uv, size, cutout.offset};
}

std::optional<glm::ivec2> Atlas::Claim(int width, int height) {
    if (const auto corner = ClaimOnShelf(width, height, SNUG)) return corner;
    const int side = _texture->Width();
    const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    // A few tall shelves with one picture each use up the height, and leave most of the area free.
    if (top + height > side || width > side) return ClaimOnShelf(width, height, 0);
    _shelves.push_back({top, std::min(static_cast<int>(height * HEADROOM), side - top), width});
    return glm::ivec2(0, top);
}

std::optional<glm::ivec2> Atlas::ClaimOnShelf(int width, int height, float snug) {
    for (Shelf& shelf : _shelves) {
        if (height > shelf.height || height < shelf.height * snug || shelf.used + width > _texture->Width()) continue;
        shelf.used += width;
        return glm::ivec2(shelf.used - width, shelf.top);
    }
    return std::nullopt;
}

}  // namespace brimbo
