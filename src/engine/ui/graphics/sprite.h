#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/math.h"

namespace brimbo {

class DataNode;
class Painter;
struct Bitmap;
struct Patch;

/// A picture by resource path: an SVG, or one that a provider makes. It is a handle, cheap to copy and valid for
/// the life of the process; no pixels exist until it is drawn.
class Sprite {
public:
    using Provider = std::function<Bitmap(std::string_view name)>;

    /// Empty when there is no such picture.
    static Sprite Load(std::string_view path);
    /// Makes the pictures whose paths start with `prefix`; `name` is the rest of the path. It is called once for each,
    /// when that is first drawn, outside any drawing pass. 256 pixels a side suit a portrait.
    static void Provide(std::string prefix, Provider provider);
    /// How many more such pictures may be made until the next call. The others are left out of the frame.
    static void Ration(int pictures);

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Sprite&) const = default;
    /// "" when empty.
    std::string_view Path() const;

    // For drawing.
    Vec2 NaturalSize() const;
    /// Its place in the atlas, made for showing at about that many pixels.
    Patch PatchFor(Painter& painter, Vec2 pixels) const;

private:
    struct Source;

    static Source Locate(std::string_view path);

    Source* _source = nullptr;
};

/// A resource path, or "" for none.
void Read(DataNode node, Sprite& sprite);

}  // namespace brimbo
