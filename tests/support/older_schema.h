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

}  // namespace brimbo
