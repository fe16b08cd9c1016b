/*
 * Loads the skins and boxes that the server knows from one data file and answers whether an id is
 * among them. Each skin's stats are encoded once, during loading, and lookups then compare ids one
 * by one.
 */
#include "server/backend/catalog.h"

#include <algorithm>

#include "base/assets.h"

namespace brimbo::server {
namespace {

std::string CustomData(DataNode stats) {
    stats.AllowOnly({"shoot", "tackle", "dribble", "dash", "skill", "female"});
    backend::Amounts values;
    for (const auto& [name, value] : stats.Members()) values.amounts.emplace(name, value.As<int>());
    return EncodeMessage(values);
}

}  // namespace

Catalog Catalog::Shipped() {
    const DataNode file = Assets::Data("Server/catalog");
    // The braces follow the order of Catalog's fields: version, skins, boxes. The skins start
    // empty and are added below, each after its id is checked.
    Catalog catalog{file["version"].As<std::string>(), {}, file["boxes"].As<std::vector<std::string>>()};
    for (const auto& [id, stats] : file["skins"].Members()) {
        // A grant names skins and currencies side by side.
        if (id == backend::COIN_KEY || id == backend::GEM_KEY) stats.Fail("a skin cannot be named after a currency");
        catalog.skins.push_back({std::string(id), CustomData(stats)});
    }
    return catalog;
}

bool Catalog::HasSkin(std::string_view id) const {
    return std::ranges::find(skins, id, &backend::CatalogItem::itemId) != skins.end();
}

bool Catalog::HasBox(std::string_view id) const {
    return std::ranges::find(boxes, id) != boxes.end();
}

}  // namespace brimbo::server
