#pragma once

#include "protocol/backend/account_calls.h"

// The game backend's calls about stored texts and the clock. See account_calls.h for how a call travels.
namespace brimbo::backend {

inline constexpr const char* MIN_VERSION_KEY = "min_ver";

struct KeyValues {
    TextMap data;

    void Fields(WireFields& field) { field("data", data); }
};

/// Values that the operator set for every player. Keys without one are left out of the answer.
struct GetTitleData {
    static constexpr std::string_view NAME = "GetTitleData";
    using Result = KeyValues;
    std::vector<std::string> keys;

    void Fields(WireFields& field) { field("keys", keys); }
};

struct UserData {
    TextMap data;
    /// What the data is at, as an entity tag is: each write that changes a value makes a new one. 0 before the first.
    int64_t version = 0;

    void Fields(WireFields& field) {
        field("data", data);
        field("version", version);
    }
};

struct DataSaved {
    int64_t version = 0;                  ///< that the data is at now
    std::optional<CountMap> currencies;   ///< the totals under COIN_KEY and GEM_KEY, when the write moved any
    std::optional<int64_t> booksVersion;  ///< see BOOKS_VERSION_KEY

    void Fields(WireFields& field) {
        field("version", version);
        field("currencies", currencies);
        field(BOOKS_VERSION_KEY, booksVersion);
    }
};

struct GetUserData : Done {
    static constexpr std::string_view NAME = "GetUserData";
    using Result = UserData;
};

/// Writes the given keys and keeps the others, and moves coins and gems in the same transaction: so a purchase and
/// its price, or a match's result and its reward, count together or not at all.
///
/// With a `version` it is a conditional write, as HTTP's If-Match: applied only while the data is still at that
/// version, and otherwise refused with DATA_CHANGED, so that two games on one account never write over each other.
/// Without one (older games) it is applied whatever the data is at.
struct UpdateUserData : KeyValues {
    static constexpr std::string_view NAME = "UpdateUserData";
    using Result = DataSaved;
    std::optional<int64_t> version;        ///< that this write was based on
    std::optional<CountMap> currencies;    ///< COIN_KEY and GEM_KEY: changes; a price is negative
    std::optional<std::string> operation;  // see OPERATION_KEY

    // Its base's fields and its own, as every message names them.
    void Fields(WireFields& field) {  // NOLINT(bugprone-derived-method-shadowing-base-method)
        KeyValues::Fields(field);
        field("version", version);
        field("currencies", currencies);
        field(OPERATION_KEY, operation);
    }
};

struct ServerTime {
    int64_t ticks = 0;  // UTC, in 100 ns since the year 1

    void Fields(WireFields& field) { field("ticks", ticks); }
};

struct GetTime : Done {
    static constexpr std::string_view NAME = "GetTime";
    using Result = ServerTime;
};

}  // namespace brimbo::backend
