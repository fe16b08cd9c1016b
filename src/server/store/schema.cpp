#include "server/store/schema.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>

#include <array>
#include <stdexcept>
#include <string>

#include "server/store/name_functions.h"

namespace brimbo::server {
namespace {

// Step N takes the schema from version N to N + 1. Add new steps at the end; never edit one that has shipped.
// Times are ticks of 100 ns since the year 1, in UTC.
constexpr std::array STEPS{
    R"sql(
    CREATE TABLE players (
        id           TEXT PRIMARY KEY,
        display_name TEXT COLLATE NOCASE UNIQUE,
        coins        INTEGER NOT NULL DEFAULT 0 CHECK (coins BETWEEN 0 AND 2147483647),
        gems         INTEGER NOT NULL DEFAULT 0 CHECK (gems BETWEEN 0 AND 2147483647),
        banned       INTEGER NOT NULL DEFAULT 0
    ) STRICT, WITHOUT ROWID;

    CREATE TABLE credentials (
        kind      INTEGER NOT NULL,
        hash      TEXT NOT NULL,
        sealed    TEXT NOT NULL,
        player_id TEXT NOT NULL REFERENCES players,
        PRIMARY KEY (kind, hash),
        UNIQUE (player_id, kind)
    ) STRICT;

    CREATE TABLE passwords (
        player_id TEXT PRIMARY KEY REFERENCES players,
        user_name TEXT NOT NULL COLLATE NOCASE UNIQUE,
        email     TEXT NOT NULL COLLATE NOCASE UNIQUE,
        hash      TEXT NOT NULL,
        attempts  INTEGER NOT NULL DEFAULT 0,
        retry_at  INTEGER NOT NULL DEFAULT 0
    ) STRICT;

    CREATE TABLE tickets (
        hash       TEXT PRIMARY KEY,
        player_id  TEXT NOT NULL REFERENCES players,
        expires_at INTEGER NOT NULL
    ) STRICT;
    CREATE INDEX tickets_by_player ON tickets (player_id);

    CREATE TABLE user_data (
        player_id TEXT NOT NULL REFERENCES players,
        key       TEXT NOT NULL,
        value     TEXT NOT NULL,
        PRIMARY KEY (player_id, key)
    ) STRICT;

    CREATE TABLE title_data (
        key   TEXT PRIMARY KEY,
        value TEXT NOT NULL
    ) STRICT;

    CREATE TABLE skins (
        player_id TEXT NOT NULL REFERENCES players,
        skin_id   TEXT NOT NULL,
        level     INTEGER NOT NULL CHECK (level BETWEEN 1 AND 2147483647),
        cards     INTEGER NOT NULL CHECK (cards BETWEEN 0 AND 2147483647),
        PRIMARY KEY (player_id, skin_id)
    ) STRICT;

    CREATE TABLE mail (
        id        TEXT PRIMARY KEY,
        player_id TEXT NOT NULL REFERENCES players,
        message   TEXT NOT NULL,
        item      TEXT NOT NULL
    ) STRICT;
    CREATE INDEX mail_by_player ON mail (player_id);

    CREATE TABLE coupons (
        code      TEXT COLLATE NOCASE PRIMARY KEY,
        promotion TEXT NOT NULL,
        item      TEXT NOT NULL,
        uses_left INTEGER NOT NULL CHECK (uses_left >= 0)
    ) STRICT;

    CREATE TABLE redemptions (
        player_id TEXT NOT NULL REFERENCES players,
        promotion TEXT NOT NULL,
        code      TEXT NOT NULL COLLATE NOCASE REFERENCES coupons,
        PRIMARY KEY (player_id, promotion)
    ) STRICT;
)sql",
    // Wrong passwords are counted in memory since, and passwords.attempts and retry_at are unused.
    R"sql(
    CREATE TABLE totals (
        name  TEXT PRIMARY KEY,
        value INTEGER NOT NULL
    ) STRICT;
    INSERT INTO totals
        SELECT 'user_data_bytes', coalesce(sum(length(CAST(key AS BLOB)) + length(CAST(value AS BLOB))), 0)
        FROM user_data;
)sql",
    R"sql(
    CREATE TABLE operations (
        scope   TEXT NOT NULL,
        id      TEXT NOT NULL,
        digest  TEXT NOT NULL,
        answer  TEXT NOT NULL,
        made_at INTEGER NOT NULL,
        PRIMARY KEY (scope, id)
    ) STRICT;
    CREATE INDEX operations_by_age ON operations (made_at);
)sql",
    // The version of a player's user data, which a write names to be applied (see UpdateUserData); and how many
    // operation ids each scope keeps, with the index by which its oldest are forgotten.
    R"sql(
    ALTER TABLE players ADD COLUMN data_version INTEGER NOT NULL DEFAULT 0;

    CREATE INDEX operations_by_scope ON operations (scope, made_at);
    CREATE TABLE operation_counts (
        scope TEXT PRIMARY KEY,
        kept  INTEGER NOT NULL
    ) STRICT, WITHOUT ROWID;
    INSERT INTO operation_counts SELECT scope, count(*) FROM operations GROUP BY scope;
    CREATE TRIGGER operation_kept AFTER INSERT ON operations BEGIN
        INSERT INTO operation_counts VALUES (new.scope, 1) ON CONFLICT (scope) DO UPDATE SET kept = kept + 1;
    END;
    CREATE TRIGGER operation_forgotten AFTER DELETE ON operations BEGIN
        UPDATE operation_counts SET kept = kept - 1 WHERE scope = old.scope;
    END;
)sql",
    // The version of a player's coins, gems and skins, which an answer that tells totals carries (BOOKS_VERSION_KEY).
    R"sql(
    ALTER TABLE players ADD COLUMN books_version INTEGER NOT NULL DEFAULT 0;
)sql",
    // Players from before this step count as established. A newcomer's user data is also counted apart, until the
    // account is old enough to leave that share.
    R"sql(
    ALTER TABLE players ADD COLUMN created_at INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE players ADD COLUMN newcomer INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE players ADD COLUMN data_bytes INTEGER NOT NULL DEFAULT 0;
    UPDATE players SET data_bytes = (
        SELECT coalesce(sum(length(CAST(key AS BLOB)) + length(CAST(value AS BLOB))), 0)
        FROM user_data WHERE player_id = players.id);
    CREATE INDEX newcomers_by_age ON players (created_at) WHERE newcomer = 1;
    INSERT INTO totals VALUES ('newcomer_data_bytes', 0);
)sql",
    // Names are found and told apart by their fold and their skeleton, display_name keeping them as written. Names
    // stored before may share a fold, so neither is unique.
    R"sql(
    ALTER TABLE players ADD COLUMN display_fold TEXT;
    ALTER TABLE players ADD COLUMN display_skeleton TEXT;
    UPDATE players SET display_fold = folded_name(display_name), display_skeleton = name_skeleton(display_name);
    CREATE INDEX players_by_fold ON players (display_fold);
    CREATE INDEX players_by_skeleton ON players (display_skeleton);
)sql",
    // The answers kept for a player's operation ids count in its data use, as its user data does, in the totals as
    // well; the maker's, whose scope is no player, do not.
    R"sql(
    ALTER TABLE operations ADD COLUMN bytes INTEGER NOT NULL DEFAULT 0;
    UPDATE operations SET bytes = length(CAST(scope AS BLOB)) + length(CAST(id AS BLOB)) +
        length(CAST(digest AS BLOB)) + length(CAST(answer AS BLOB));
    CREATE TEMP TABLE answer_bytes AS
        SELECT scope AS player, sum(bytes) AS bytes FROM operations WHERE scope IN (SELECT id FROM players)
        GROUP BY scope;
    UPDATE players SET data_bytes = data_bytes + (SELECT bytes FROM answer_bytes WHERE player = players.id)
        WHERE id IN (SELECT player FROM answer_bytes);
    UPDATE totals SET value = value + (SELECT coalesce(sum(bytes), 0) FROM answer_bytes)
        WHERE name = 'user_data_bytes';
    UPDATE totals SET value = value + (SELECT coalesce(sum(bytes), 0) FROM answer_bytes
        WHERE player IN (SELECT id FROM players WHERE newcomer = 1)) WHERE name = 'newcomer_data_bytes';
    DROP TABLE answer_bytes;
    CREATE TRIGGER answer_kept AFTER INSERT ON operations
        WHEN EXISTS (SELECT 1 FROM players WHERE id = new.scope) BEGIN
        UPDATE totals SET value = value + new.bytes WHERE name = 'user_data_bytes' OR
            (name = 'newcomer_data_bytes' AND (SELECT newcomer FROM players WHERE id = new.scope) = 1);
        UPDATE players SET data_bytes = data_bytes + new.bytes WHERE id = new.scope;
    END;
    CREATE TRIGGER answer_forgotten AFTER DELETE ON operations
        WHEN EXISTS (SELECT 1 FROM players WHERE id = old.scope) BEGIN
        UPDATE totals SET value = value - old.bytes WHERE name = 'user_data_bytes' OR
            (name = 'newcomer_data_bytes' AND (SELECT newcomer FROM players WHERE id = old.scope) = 1);
        UPDATE players SET data_bytes = data_bytes - old.bytes WHERE id = old.scope;
    END;
)sql",
    // A scope's oldest operation ids are found along the key by scope and id, in the order of their rowids, so that
    // keeping an id writes one index fewer.
    R"sql(
    DROP INDEX operations_by_scope;
)sql",
    // A player's kept answers are counted beside their bytes, by the statements that keep and forget them
    // (operations.cpp), which count the many that they forget at once in one write rather than a trigger's for each;
    // the maker's need no count. Answers are forgotten for their age in the order in which they came, their rowids',
    // with no index by age.
    R"sql(
    ALTER TABLE players ADD COLUMN answers_kept INTEGER NOT NULL DEFAULT 0;
    UPDATE players SET answers_kept = (SELECT kept FROM operation_counts WHERE scope = players.id)
        WHERE id IN (SELECT scope FROM operation_counts);
    DROP TRIGGER operation_kept;
    DROP TRIGGER operation_forgotten;
    DROP TABLE operation_counts;
    DROP TRIGGER answer_kept;
    DROP TRIGGER answer_forgotten;
    DROP INDEX operations_by_age;
)sql"};

size_t Version(SQLite::Database& database) {
    return database.execAndGet("PRAGMA user_version").getUInt();
}

}  // namespace

void Migrate(SQLite::Database& database) {
    if (Version(database) == STEPS.size()) return;
    // Another process may be doing the same: only the version read under the write lock counts. After a throw the
    // connection is closed, which rolls back.
    AddNameFunctions(database);
    database.exec("BEGIN IMMEDIATE");
    const size_t found = Version(database);
    if (found > STEPS.size()) {
        throw std::runtime_error(database.getFilename() + " was written by a newer server (schema " +
                                 std::to_string(found) + ")");
    }
    for (size_t step = found; step < STEPS.size(); ++step) database.exec(STEPS[step]);
    database.exec("PRAGMA user_version = " + std::to_string(STEPS.size()) + "; COMMIT");
}

}  // namespace brimbo::server
