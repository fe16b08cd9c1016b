/*
 * Finds pictures by path and makes their pixels on demand at a size that suits the screen. Load
 * gives out pointers to shared sources, found by Locate among the SVG files and then the
 * providers. PatchFor asks the source for its natural size, picks a scale and lets the painter's
 * atlas keep the result. Making a provided picture uses up the ration, so PatchFor may return an
 * empty patch for a while.
 */
#include "engine/ui/graphics/sprite.h"

#include <SDL_image.h>

#include <limits>
#include <map>

#include "base/assets.h"
#include "base/log.h"
#include "base/owned.h"
#include "engine/ui/draw/painter.h"

namespace brimbo {
namespace {

std::vector<std::pair<std::string, Sprite::Provider>> providers;
// Practically unlimited until Ration is first called.
int ration = std::numeric_limits<int>::max();

/// Keeps the proportions within `size`; 0 by 0 takes the file's own.
Bitmap RasteriseSvg(const std::filesystem::path& file, glm::ivec2 size) {
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromFile(file.c_str(), "rb"));
    const Owned<SDL_Surface, SDL_FreeSurface> surface(stream ? IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y)
                                                             : nullptr);
    if (!surface) throw DataError(file.string() + ": " + SDL_GetError());
    return Bitmap::FromSurface(*surface);
}

// Averages blocks of two by two pixels, where adding 2 before the division rounds to nearest. An
// odd last row or column is dropped, so a width of 5 gives 2.
Bitmap Halved(const Bitmap& large) {
    Bitmap small(large.width / 2, large.height / 2);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            const uint8_t* upper = large.At(2 * x, 2 * y);
            const uint8_t* lower = large.At(2 * x, 2 * y + 1);
            for (int left = 0, right = Bitmap::CHANNELS; left < Bitmap::CHANNELS; ++left, ++right) {
                small.At(x, y)[left] =
                    static_cast<uint8_t>((upper[left] + upper[right] + lower[left] + lower[right] + 2) / 4);
            }
        }
    }
    return small;
}

// Goes down by halves only: 300 pixels asked down to 75 pass through 150.
Bitmap ReducedTo(Bitmap bitmap, int width) {
    while (bitmap.width > width) bitmap = Halved(bitmap);
    return bitmap;
}

}  // namespace

struct Sprite::Source {
    /// The picture at its own size; blank when it could not be made, which is logged once.
    const Bitmap& Natural() {
        if (natural) return *natural;
        static const Bitmap NOT_YET;
        // This blank is not stored, so a later call tries again once the ration allows it.
        if (provided && ration == 0) return NOT_YET;
        if (provided) --ration;
        // Stored before the maker runs: if that throws, the blank remains and counts as made, and
        // the maker is not called again.
        natural.emplace();
        Guarded(path, [&] { natural = make(); });
        return *natural;
    }

    std::string path;
    std::function<Bitmap()> make;
    /// Set for a drawing that can be made at any size.
    std::optional<std::filesystem::path> svg;
    bool provided = false;
    uint32_t id = 0;
    std::optional<Bitmap> natural;
};

Sprite Sprite::Load(std::string_view path) {
    // Map entries keep their address when others are added, and none is erased, so the pointers in
    // sprites stay valid.
    static std::map<std::string, Source, std::less<>> sources;
    Sprite sprite;
    auto known = sources.find(path);
    if (known == sources.end()) {
        Source source = Locate(path);
        // A miss is not remembered, so a path can still be found after its provider is registered.
        if (!source.make) return sprite;
        source.id = static_cast<uint32_t>(sources.size());
        known = sources.emplace(path, std::move(source)).first;
    }
    sprite._source = &known->second;
    return sprite;
}

Sprite::Source Sprite::Locate(std::string_view path) {
    const std::string whole(path);
    if (const auto svg = Assets::Find(path, ".svg")) return {whole, [svg] { return RasteriseSvg(*svg, {0, 0}); }, svg};
    // Reached only when no SVG has that path. The first registered prefix that matches wins, and
    // the binding keeps its own copy of the remaining name.
    for (const auto& provider : providers) {
        if (path.starts_with(provider.first))
            return {whole, std::bind(provider.second, whole.substr(provider.first.size())), {}, true};
    }
    return {};
}

void Sprite::Provide(std::string prefix, Provider provider) {
    providers.emplace_back(std::move(prefix), std::move(provider));
}

void Sprite::Ration(int pictures) {
    ration = pictures;
}

std::string_view Sprite::Path() const {
    return _source ? std::string_view(_source->path) : "";
}

Vec2 Sprite::NaturalSize() const {
    return _source ? Vec2(_source->Natural().width, _source->Natural().height) : Vec2(0);
}

Patch Sprite::PatchFor(Painter& painter, Vec2 pixels) const {
    const Vec2 natural = NaturalSize();
    // Blank means that making it failed or that the ration is spent.
    if (natural.x == 0) return {};
    const float largest = Atlas::MAX_PICTURE / std::max(natural.x, natural.y);
    // The larger ratio covers the asked size on both axes, within what the atlas takes. Fixed
    // pixels are never enlarged and round up to a power of two: 300 shown at 100 gives a third,
    // which becomes a half, so 150 pixels. The atlas limit rounds down instead, or the result
    // could exceed it.
    float scale = std::min(std::max(pixels.x / natural.x, pixels.y / natural.y), largest);
    // Fixed pixels are halved until filtering can take them the rest of the way.
    if (!_source->svg)
        scale = std::min({1.0f, std::exp2(std::ceil(std::log2(scale))), std::exp2(std::floor(std::log2(largest)))});
    const glm::ivec2 size(glm::max(glm::round(natural * scale), Vec2(1)));
    // The width is enough for the key, as the height follows from the natural proportions.
    return painter.Find({PatchKey::SPRITE, {_source->id, static_cast<uint32_t>(size.x)}}, [&] {
        return Cutout{_source->svg ? RasteriseSvg(*_source->svg, size) : ReducedTo(_source->Natural(), size.x)};
    });
}

void Read(DataNode node, Sprite& sprite) {
    sprite = node.Text().empty() ? Sprite() : Sprite::Load(node.Text());
    if (!sprite && !node.Text().empty()) node.Fail("no such sprite");
}

}  // namespace brimbo
