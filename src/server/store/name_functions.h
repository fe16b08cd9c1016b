#pragma once

namespace SQLite {
class Database;
}  // namespace SQLite

namespace brimbo::server {

/// folded_name(name) and name_skeleton(name) in this connection's SQL, for the schema step that fills the columns
/// of names stored before them. NULL stays NULL.
void AddNameFunctions(SQLite::Database& database);

}  // namespace brimbo::server
