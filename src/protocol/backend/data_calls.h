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

struct GetUserData : Done {
    static constexpr std::string_view NAME = "GetUserData";
    using Result = KeyValues;
};

/// Writes the given keys and keeps the others.
struct UpdateUserData : KeyValues {
    static constexpr std::string_view NAME = "UpdateUserData";
    using Result = Done;
    std::optional<std::string> operation;  // see OPERATION_KEY

    void Fields(WireFields& field) {
        KeyValues::Fields(field);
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
