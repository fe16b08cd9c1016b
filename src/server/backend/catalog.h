#pragma once

#include "protocol/backend/economy_calls.h"

namespace brimbo::server {

/// What the server may hand out.
struct Catalog {
    std::string version;
    std::vector<backend::CatalogItem> skins;
    std::vector<std::string> boxes;

    /// From data/Server/catalog.json. Throws DataError.
    static Catalog Shipped();

    bool HasSkin(std::string_view id) const;
    bool HasBox(std::string_view id) const;
};

}  // namespace brimbo::server
