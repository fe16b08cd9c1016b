#pragma once

namespace SQLite {
class Database;
}

namespace brimbo::server {

/// Brings an empty or older database up to this build's schema. Throws, and changes nothing, when it is newer.
void Migrate(SQLite::Database& database);

}  // namespace brimbo::server
