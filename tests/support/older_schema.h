// To make a database look as an older server left it, each schema step's additions undone.
#pragma once

#include "server/store/transaction.h"

namespace brimbo {

/// Undoes the step that keeps each display name's fold and skeleton.
inline void DropNameForms(server::Transaction& db) {
    db.Run("DROP INDEX players_by_fold");
    db.Run("DROP INDEX players_by_skeleton");
    db.Run("ALTER TABLE players DROP COLUMN display_fold");
    db.Run("ALTER TABLE players DROP COLUMN display_skeleton");
}

/// Undoes the step that finds a scope's oldest operation ids along the key by scope and id.
inline void RestoreIdsByScope(server::Transaction& db) {
    db.Run("CREATE INDEX operations_by_scope ON operations (scope, made_at)");
}

/// Undoes the step that counts a player's kept answers beside their bytes in the statements that keep and forget them:
/// triggers counted them, every scope's ids in a table apart, and an index found the oldest for their age.
inline void RestoreCountsApart(server::Transaction& db) {
    db.Run(R"sql(
    CREATE TRIGGER answer_kept AFTER INSERT ON operations
        WHEN EXISTS (SELECT 1 FROM players WHERE id = new.scope) BEGIN
        UPDATE totals SET value = value + new.bytes WHERE name = 'user_data_bytes' OR
            (name = 'newcomer_data_bytes' AND (SELECT newcomer FROM players WHERE id = new.scope) = 1);
        UPDATE players SET data_bytes = data_bytes + new.bytes WHERE id = new.scope;
    END)sql");
    db.Run(R"sql(
    CREATE TRIGGER answer_forgotten AFTER DELETE ON operations
        WHEN EXISTS (SELECT 1 FROM players WHERE id = old.scope) BEGIN
        UPDATE totals SET value = value - old.bytes WHERE name = 'user_data_bytes' OR
            (name = 'newcomer_data_bytes' AND (SELECT newcomer FROM players WHERE id = old.scope) = 1);
        UPDATE players SET data_bytes = data_bytes - old.bytes WHERE id = old.scope;
    END)sql");
    db.Run("CREATE TABLE operation_counts (scope TEXT PRIMARY KEY, kept INTEGER NOT NULL) STRICT, WITHOUT ROWID");
    db.Run("INSERT INTO operation_counts SELECT scope, count(*) FROM operations GROUP BY scope");
    db.Run(R"sql(
    CREATE TRIGGER operation_kept AFTER INSERT ON operations BEGIN
        INSERT INTO operation_counts VALUES (new.scope, 1) ON CONFLICT (scope) DO UPDATE SET kept = kept + 1;
    END)sql");
    db.Run(R"sql(
    CREATE TRIGGER operation_forgotten AFTER DELETE ON operations BEGIN
        UPDATE operation_counts SET kept = kept - 1 WHERE scope = old.scope;
    END)sql");
    db.Run("ALTER TABLE players DROP COLUMN answers_kept");
    db.Run("CREATE INDEX operations_by_age ON operations (made_at)");
}

/// Undoes the step that counts the answers kept for operation ids in their players' data.
inline void DropAnswerBytes(server::Transaction& db) {
    db.Run("DROP TRIGGER answer_kept");
    db.Run("DROP TRIGGER answer_forgotten");
    db.Run(
        "UPDATE players SET data_bytes = data_bytes - "
        "(SELECT coalesce(sum(bytes), 0) FROM operations WHERE scope = players.id)");
    db.Run(
        "UPDATE totals SET value = value - (SELECT coalesce(sum(bytes), 0) FROM operations WHERE scope IN "
        "(SELECT id FROM players WHERE newcomer = 1 OR totals.name = 'user_data_bytes'))");
    db.Run("ALTER TABLE operations DROP COLUMN bytes");
}

}  // namespace brimbo
