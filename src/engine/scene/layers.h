// Layers sort objects for cameras, ray casts and collisions. Their names are listed in data/layers.json.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace brimbo {

class DataNode;

/// 0 is "Default".
struct Layer {
    /// Throws when there is no such layer. Look it up once and keep it.
    static Layer Named(std::string_view name);
    bool operator==(const Layer&) const = default;

    int index = 0;
};

/// A set of layers; all of them by default.
struct LayerMask {
    static LayerMask Of(std::initializer_list<std::string_view> names);
    bool Has(Layer layer) const { return (bits >> layer.index & 1) != 0; }

    uint32_t bits = ~0U;
};

void Read(DataNode node, Layer& layer);
/// A list of names.
void Read(DataNode node, LayerMask& mask);

}  // namespace brimbo
