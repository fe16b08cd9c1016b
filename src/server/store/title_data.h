#pragma once

#include <optional>

#include "server/store/transaction.h"

// Values that the operator sets for all players.
namespace brimbo::server {

inline std::optional<std::string> ReadTitleData(Transaction& db, const std::string& key) {
    return db.FirstText("SELECT value FROM title_data WHERE key = ?", key);
}

inline void WriteTitleData(Transaction& db, const std::string& key, const std::string& value) {
    db.Run("INSERT OR REPLACE INTO title_data (key, value) VALUES (?, ?)", key, value);
}

}  // namespace brimbo::server
