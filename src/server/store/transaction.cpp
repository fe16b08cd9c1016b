#include "server/store/transaction.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace brimbo::server {
namespace {

void Bind(SQLite::Statement& statement, int index, int64_t number) {
    statement.bind(index, number);
}

void Bind(SQLite::Statement& statement, int index, std::string_view text) {
    statement.bind(index, std::string(text));
}

Row CurrentRow(const SQLite::Statement& statement) {
    Row row;
    for (int i = 0; i < statement.getColumnCount(); ++i) {
        const SQLite::Column column = statement.getColumn(i);
        if (column.isInteger()) {
            row.columns.emplace_back(column.getInt64());
        } else {
            row.columns.emplace_back(column.getString());
        }
    }
    return row;
}

}  // namespace

Transaction::Transaction(SQLite::Database& database) : _database(database) {}

Transaction::~Transaction() = default;

std::vector<Row> Transaction::Execute(Sql sql, std::span<const Parameter> parameters) {
    SQLite::Statement& statement = Prepared(sql);
    std::vector<Row> rows;
    try {
        int index = 0;
        for (const Parameter& parameter : parameters) {
            std::visit([&](auto value) { Bind(statement, ++index, value); }, parameter);
        }
        while (statement.executeStep()) {
            rows.push_back(CurrentRow(statement));
        }
    } catch (...) {
        statement.tryReset();
        throw;
    }
    statement.reset();
    return rows;
}

SQLite::Statement& Transaction::Prepared(Sql sql) {
    std::unique_ptr<SQLite::Statement>& statement = _statements[sql.text];
    if (!statement) statement = std::make_unique<SQLite::Statement>(_database, sql.text);
    return *statement;
}

int Transaction::Changes() const {
    return _database.getChanges();
}

int64_t Transaction::TotalChanges() const {
    return _database.getTotalChanges();
}

}  // namespace brimbo::server
