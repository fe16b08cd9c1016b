#include "server/store/transaction.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <stdexcept>

namespace brimbo::server {
namespace {

// A text is read in place while the statement runs, not copied first.
int BindOne(sqlite3_stmt* statement, int index, int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

int BindOne(sqlite3_stmt* statement, int index, std::string_view text) {
    if (text.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return SQLITE_TOOBIG;
    return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                             SQLITE_STATIC);
}

// NULL reads as the empty text, and a number that is not an integer as its text.
std::variant<int64_t, std::string> Column(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER)
        return int64_t{sqlite3_column_int64(statement, column)};
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

Row CurrentRow(sqlite3_stmt* statement) {
    Row row;
    const int count = sqlite3_column_count(statement);
    row.columns.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) row.columns.push_back(Column(statement, i));
    return row;
}

/// Leaves a statement ready for its next run, and holding no parameter that may be gone by then.
struct Rewind {
    ~Rewind() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    sqlite3_stmt* statement;
};

void Note(sqlite3_context* context, int, sqlite3_value** values) {
    *static_cast<int64_t*>(sqlite3_user_data(context)) = sqlite3_value_int64(values[0]);
    sqlite3_result_int(context, 1);
}

}  // namespace

void Transaction::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

// Only this connection's own statements may call noted(), never a view's or a trigger's.
Transaction::Transaction(SQLite::Database& database) : _database(database.getHandle()) {
    const int made = sqlite3_create_function_v2(_database, "noted", 1, SQLITE_UTF8 | SQLITE_DIRECTONLY, &_noted, Note,
                                                nullptr, nullptr, nullptr);
    if (made != SQLITE_OK) throw SQLite::Exception(_database, made);
}

Transaction::~Transaction() = default;

// Each row as `take` reads it. A statement that could write counts in Writes() whether or not it changes a row.
template <class Take>
auto Transaction::Collect(Sql sql, std::span<const Parameter> parameters, Take take) {
    sqlite3_stmt* statement = Prepared(sql);
    if (sqlite3_stmt_readonly(statement) == 0) ++_writes;
    const Rewind rewind{statement};
    Bind(statement, parameters);
    std::vector<decltype(take(statement))> rows;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(take(statement));
    if (step != SQLITE_DONE) throw SQLite::Exception(_database, step);
    return rows;
}

std::vector<Row> Transaction::Execute(Sql sql, std::span<const Parameter> parameters) {
    return Collect(sql, parameters, CurrentRow);
}

std::vector<int64_t> Transaction::ExecuteNumbers(Sql sql, std::span<const Parameter> parameters) {
    return Collect(sql, parameters,
                   [](sqlite3_stmt* statement) -> int64_t { return sqlite3_column_int64(statement, 0); });
}

sqlite3_stmt* Transaction::Prepared(Sql sql) {
    std::unique_ptr<sqlite3_stmt, Finalize>& statement = _statements[sql.text];
    if (statement) return statement.get();
    sqlite3_stmt* made = nullptr;
    const int result = sqlite3_prepare_v3(_database, sql.text, -1, SQLITE_PREPARE_PERSISTENT, &made, nullptr);
    if (result != SQLITE_OK || !made) {
        _statements.erase(sql.text);
        if (result != SQLITE_OK) throw SQLite::Exception(_database, result);
        throw std::invalid_argument(std::string("no statement in: ") + sql.text);
    }
    statement.reset(made);
    return made;
}

void Transaction::Bind(sqlite3_stmt* statement, std::span<const Parameter> parameters) {
    int index = 0;
    for (const Parameter& parameter : parameters) {
        const int result = std::visit([&](auto value) { return BindOne(statement, ++index, value); }, parameter);
        if (result != SQLITE_OK) throw SQLite::Exception(_database, result);
    }
}

int Transaction::Changes() const {
    return sqlite3_changes(_database);
}

bool Transaction::InTransaction() const {
    return sqlite3_get_autocommit(_database) == 0;
}

int64_t Transaction::TotalChanges() const {
    return sqlite3_total_changes64(_database);
}

}  // namespace brimbo::server
