#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/ui/box.h"

namespace brimbo {

class Texture;

/// A picture, and where its bottom left corner lies from the point that it is drawn at (a glyph's pen), in pixels.
struct Cutout {
    Bitmap bitmap;
    Vec2 offset{0, 0};
};

/// A cutout's place in the atlas. Of size 0 when it is blank or found no room.
struct Patch {
    /// `min` is the picture's bottom left corner.
    Box uv;
    Vec2 size{0, 0};
    Vec2 offset{0, 0};
};

/// Whatever tells one picture from every other of its kind.
struct PatchKey {
    enum Kind { WHITE, GLYPH, SPRITE, PANEL };

    auto operator<=>(const PatchKey&) const = default;

    Kind kind;
    std::array<uint32_t, 9> values{};
};

/// One texture for all glyphs, sprites and panels, so that a screen needs few draw calls. Nothing is ever taken out:
/// when it is full, the frame clears it and paints again.
class Atlas {
public:
    /// No picture may be larger than this on either side.
    static constexpr int MAX_PICTURE = 2040;

    Atlas();

    template <class Make>
    Patch Find(const PatchKey& key, Make&& make) {
        const auto known = _patches.find(key);
        return known != _patches.end() ? known->second : Add(key, make());
    }

    bool Full() const { return _full; }
    void Clear();
    /// Clears it and doubles its sides, for a large window whose one frame does not fit.
    void Grow();
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }

private:
    struct Shelf {
        int top;
        int height;
        int used;
    };

    Patch Add(const PatchKey& key, const Cutout& cutout);
    std::optional<glm::ivec2> Claim(int width, int height);
    /// On the first shelf with room, of whose height the picture fills at least the share `snug`.
    std::optional<glm::ivec2> ClaimOnShelf(int width, int height, float snug);

    std::shared_ptr<Texture> _texture;
    std::map<PatchKey, Patch> _patches;
    std::vector<Shelf> _shelves;
    bool _full = false;
};

}  // namespace brimbo
