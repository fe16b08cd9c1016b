#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "server/store/batch.h"

struct sqlite3;
struct sqlite3_stmt;

namespace SQLite {
class Database;
}  // namespace SQLite

namespace brimbo::server {

/// Only a literal converts to this, so nothing from outside can reach a statement except as a bound parameter.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

struct Row {
    std::vector<std::variant<int64_t, std::string>> columns;

    int64_t Long(size_t column) const { return std::get<int64_t>(columns[column]); }
    int Int(size_t column) const { return static_cast<int>(Long(column)); }
    const std::string& Text(size_t column) const { return std::get<std::string>(columns[column]); }
};

/// The database as seen from inside Store::Transact.
class Transaction {
public:
    explicit Transaction(SQLite::Database& database);
    ~Transaction();

    template <class... Values>
    std::vector<Row> Query(Sql sql, const Values&... values) {
        return Execute(sql, std::array<Parameter, sizeof...(Values)>{Parameter(values)...});
    }

    /// The first column of each row, a number, read without the copies that Query makes of each row.
    template <class... Values>
    std::vector<int64_t> Numbers(Sql sql, const Values&... values) {
        return ExecuteNumbers(sql, std::array<Parameter, sizeof...(Values)>{Parameter(values)...});
    }

    template <class... Values>
    bool Exists(Sql sql, const Values&... values) {
        return !Query(sql, values...).empty();
    }

    /// The first column of the first row, if there is one.
    template <class... Values>
    std::optional<std::string> FirstText(Sql sql, const Values&... values) {
        const std::vector<Row> rows = Query(sql, values...);
        return rows.empty() ? std::nullopt : std::optional(rows[0].Text(0));
    }

    /// Returns the number of rows changed.
    template <class... Values>
    int Run(Sql sql, const Values&... values) {
        Query(sql, values...);
        return Changes();
    }

    /// Rows inserted, updated or deleted so far on this connection; the difference tells whether a step wrote.
    int64_t TotalChanges() const;
    /// Statements run so far that could write, whether or not they changed a row; the same count before and after a
    /// step tells that it left the database as it found it.
    int64_t Writes() const { return _writes; }
    /// False once SQLite has ended the transaction itself, as it does after some failures.
    bool InTransaction() const;

    /// The value that `noted(value)` last saw: a column of the row that a statement changes, read without RETURNING,
    /// which costs about as much as the statement. It is true, to go last in the statement's WHERE.
    int64_t Noted() const { return _noted; }

    /// What the jobs of this batch have read and added up so far, which they share.
    Batch& ThisBatch() { return _batch; }

private:
    using Parameter = std::variant<int64_t, std::string_view>;

    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };

    std::vector<Row> Execute(Sql sql, std::span<const Parameter> parameters);
    std::vector<int64_t> ExecuteNumbers(Sql sql, std::span<const Parameter> parameters);
    template <class Take>
    auto Collect(Sql sql, std::span<const Parameter> parameters, Take take);
    sqlite3_stmt* Prepared(Sql sql);
    void Bind(sqlite3_stmt* statement, std::span<const Parameter> parameters);
    int Changes() const;

    sqlite3* _database;
    int64_t _writes = 0;
    /// By the address of their text, which is a literal's and so lives as long as the program.
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Finalize>> _statements;
    int64_t _noted = 0;
    Batch _batch;
};

}  // namespace brimbo::server
