/*
 * Lets SQL statements call the display name functions of the protocol code, through one adapter
 * that turns SQLite values into strings and back.
 */
#include "server/store/name_functions.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <exception>
#include <string>
#include <string_view>

#include "protocol/backend/display_name.h"

namespace brimbo::server {
namespace {

template <std::string (*FORM)(std::string_view)>
void Apply(sqlite3_context* context, int, sqlite3_value** arguments) {
    // The text is fetched before its byte count, since fetching may convert the value and change
    // its length.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    if (!text) return sqlite3_result_null(context);
    try {
        const std::string form = FORM({text, static_cast<size_t>(sqlite3_value_bytes(arguments[0]))});
        // SQLITE_TRANSIENT makes SQLite copy the text, as `form` is gone when this block ends.
        sqlite3_result_text(context, form.data(), static_cast<int>(form.size()), SQLITE_TRANSIENT);
    } catch (const std::exception& failure) {
        sqlite3_result_error(context, failure.what(), -1);
    }
}

}  // namespace

void AddNameFunctions(SQLite::Database& database) {
    database.createFunction("folded_name", 1, true, nullptr, Apply<backend::FoldDisplayName>);
    database.createFunction("name_skeleton", 1, true, nullptr, Apply<backend::SkeletonOfDisplayName>);
}

}  // namespace brimbo::server
