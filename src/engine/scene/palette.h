// The game's named colours, from data/palette.json.
#pragma once

#include <optional>
#include <string_view>

#include "base/color.h"
#include "base/data_node.h"

namespace brimbo {

namespace Palette {

/// Reads a name ("ink") or "#RRGGBB[AA]", optionally followed by an alpha ("ink@0.5").
std::optional<Color> Find(std::string_view text);
/// Throws when the text is no colour.
Color Get(std::string_view text);

}  // namespace Palette

void Read(DataNode node, Color& color);

}  // namespace brimbo
