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
