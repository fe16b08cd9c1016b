#pragma once

#include "protocol/backend/account_calls.h"

// The game backend's calls about coins, gems and skins. See account_calls.h for how a call travels.
namespace brimbo::backend {

inline constexpr const char* COIN_CURRENCY = "CO";
inline constexpr const char* GEM_CURRENCY = "GE";

/// In an item's custom data.
inline constexpr const char* LEVEL_KEY = "lv";
inline constexpr const char* CARDS_KEY = "cnt";

/// Beside the skin ids of "addSkin2", of mail and of coupons.
inline constexpr const char* COIN_KEY = "coin";
inline constexpr const char* GEM_KEY = "gem";

inline constexpr int FUNCTION_REVISION = 13;

struct CatalogItem {
    std::string itemId;
    std::string customData;  // JSON: the skin's stats

    void Fields(WireFields& field) {
        field("itemId", itemId);
        field("customData", customData);
    }
};

struct CatalogItems {
    std::vector<CatalogItem> items;

    void Fields(WireFields& field) { field("items", items); }
};

struct GetCatalog {
    static constexpr std::string_view NAME = "GetCatalog";
    using Result = CatalogItems;
    std::string version;

    void Fields(WireFields& field) { field("version", version); }
};

struct InventoryItem {
    std::string itemId;
    TextMap customData;

    void Fields(WireFields& field) {
        field("itemId", itemId);
        field("customData", customData);
    }
};

struct Inventory {
    CountMap balances;
    std::vector<InventoryItem> items;
    std::optional<int64_t> booksVersion;

    void Fields(WireFields& field) {
        field("balances", balances);
        field("items", items);
        field(BOOKS_VERSION_KEY, booksVersion);
    }
};

struct GetInventory : Done {
    static constexpr std::string_view NAME = "GetInventory";
    using Result = Inventory;
};

struct Balance {
    int balance = 0;
    std::optional<int64_t> booksVersion;

    void Fields(WireFields& field) {
        field("balance", balance);
        field(BOOKS_VERSION_KEY, booksVersion);
    }
};

struct CurrencyChange {
    using Result = Balance;
    std::string currency;
    int amount = 0;                        // never negative
    std::optional<std::string> operation;  // see OPERATION_KEY

    void Fields(WireFields& field) {
        field("currency", currency);
        field("amount", amount);
        field(OPERATION_KEY, operation);
    }
};

struct AddCurrency : CurrencyChange {
    static constexpr std::string_view NAME = "AddCurrency";
};

struct SubtractCurrency : CurrencyChange {
    static constexpr std::string_view NAME = "SubtractCurrency";
};

/// Amounts by skin id, COIN_KEY and GEM_KEY.
struct Amounts {
    CountMap amounts;

    void Fields(WireFields& field) { field.EveryMember(amounts); }
};

/// Takes changes and answers totals. Only coins and gems may go down.
struct AddSkin : Amounts {
    static constexpr std::string_view NAME = "addSkin2";
    using Result = Amounts;
};

struct UpgradedSkin {
    std::string id;
    int count = 0;
    int level = 0;
    int currency = 0;

    void Fields(WireFields& field) {
        field("id", id);
        field("count", count);
        field("level", level);
        field("currency", currency);
    }
};

struct UpgradeSkin {
    static constexpr std::string_view NAME = "upgradeSkin";
    using Result = UpgradedSkin;
    std::string id;
    int level = 0;  // before the upgrade, so that a repeated request is refused
    int cost = 0;
    int64_t useCount = 0;

    void Fields(WireFields& field) {
        field("id", id);
        field("level", level);
        field("cost", cost);
        field("useCount", useCount);
    }
};

struct FunctionError {
    std::string message;
    std::string stackTrace;
    /// The BACKEND_ERROR of the refusal, from a server that tells it; so a game can tell a stale write from the rest.
    std::optional<int> code;

    void Fields(WireFields& field) {
        field("message", message);
        field("stackTrace", stackTrace);
        field("code", code);
    }
};

/// A function that ran is an answered call, even when it refused; then it has an error and changed nothing.
template <class Value>
struct FunctionOutcome {
    std::optional<Value> result;
    std::vector<std::string> logs;
    std::optional<FunctionError> error;
    std::optional<int64_t> booksVersion;
    std::optional<int64_t> dataVersion;  ///< of the user data, when the call wrote some

    void Fields(WireFields& field) {
        field("result", result);
        field("logs", logs);
        field("error", error);
        field(BOOKS_VERSION_KEY, booksVersion);
        field("dataVersion", dataVersion);
    }
};

/// Runs AddSkin or UpgradeSkin on the server, as one transaction. With `data`, it writes those entries of the user
/// data in the same transaction, as UpdateUserData with its version would: so a purchase and the mark that it was
/// made count together or not at all.
template <class Function>
struct RunFunction {
    static inline const std::string NAME = "RunFunction/" + std::string(Function::NAME);
    using Result = FunctionOutcome<typename Function::Result>;
    Function parameters;
    int revision = FUNCTION_REVISION;
    std::string revisionSelection = "specific";
    std::optional<std::string> operation;
    std::optional<TextMap> data;
    std::optional<int64_t> dataVersion;  ///< that `data` was based on

    void Fields(WireFields& field) {
        field("parameters", parameters);
        field("revision", revision);
        field("revisionSelection", revisionSelection);
        field(OPERATION_KEY, operation);
        field("data", data);
        field("dataVersion", dataVersion);
    }
};

}  // namespace brimbo::backend
