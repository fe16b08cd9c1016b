/*
 * Maps layer names to their positions in the list, and sets of names to 32-bit masks. One
 * exact-match lookup serves both the calls from code, which throw a DataError for an unknown name,
 * and the readers, which fail on the node they were given.
 */
#include "engine/scene/layers.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/assets.h"

namespace brimbo {
namespace {

constexpr size_t MAX_LAYERS = 32;

std::vector<std::string> LoadNames() {
    const DataNode list = Assets::Data("layers");
    if (list.Items().size() > MAX_LAYERS) list.Fail("too many layers");
    return list.As<std::vector<std::string>>();
}

std::optional<Layer> FindLayer(std::string_view name) {
    // Loaded on the first lookup, then kept. If a name is listed twice, the first index wins.
    static const std::vector<std::string> names = LoadNames();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) return std::nullopt;
    return Layer{static_cast<int>(found - names.begin())};
}

}  // namespace

Layer Layer::Named(std::string_view name) {
    const std::optional<Layer> layer = FindLayer(name);
    if (!layer) throw DataError(fmt::format("layers.json: no layer is called \"{}\"", name));
    return *layer;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    // Cleared first, since a default mask holds all layers. Indices 0 and 3 give binary 1001,
    // which is 9.
    LayerMask mask{0};
    for (const std::string_view name : names) mask.bits |= 1U << Layer::Named(name).index;
    return mask;
}

void Read(DataNode node, Layer& layer) {
    const std::optional<Layer> found = FindLayer(node.Text());
    if (!found) node.Fail("no such layer in layers.json");
    layer = *found;
}

void Read(DataNode node, LayerMask& mask) {
    mask.bits = 0;
    for (const DataNode name : node.Items()) mask.bits |= 1U << name.As<Layer>().index;
}

}  // namespace brimbo
