/*
 * Resolves colour text, first splitting off an alpha, then trying the palette unless the text
 * starts with '#', then parsing it as a literal colour. Get and Read differ only in how they
 * report a failure.
 */
#include "engine/scene/palette.h"

#include <fmt/core.h>

#include "base/assets.h"
#include "base/text.h"

namespace brimbo {

std::optional<Color> Palette::Find(std::string_view text) {
    if (const size_t at = text.find('@'); at != text.npos) {
        // The part before the first '@' holds no other, so this recurses just once.
        const std::optional<Color> color = Find(text.substr(0, at));
        const std::optional<float> alpha = Text::Parse<float>(text.substr(at + 1));
        return color && alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
    }
    static const DataNode palette = Assets::Data("palette");
    const std::optional<DataNode> named = text.starts_with('#') ? std::nullopt : palette.Find(text);
    // A palette entry's text is parsed directly, so it cannot name another entry.
    return Color::Parse(named ? named->Text() : text);
}

Color Palette::Get(std::string_view text) {
    const std::optional<Color> color = Find(text);
    if (!color) throw DataError(fmt::format("palette.json: \"{}\" is no colour", text));
    return *color;
}

void Read(DataNode node, Color& color) {
    const std::optional<Color> found = Palette::Find(node.Text());
    if (!found) node.Fail("expected a name from palette.json or #RRGGBB");
    color = *found;
}

}  // namespace brimbo
