#include "foundation/popups/limit_refusal.h"

#include "foundation/popups/popup_manager.h"
#include "foundation/text/string_manager.h"
#include "online/backend/backend_client.h"
#include "online/backend/server_link.h"

namespace brimbo::LimitRefusal {
namespace {

constexpr int64_t SECONDS_PER_MINUTE = 60;
constexpr int64_t SECONDS_PER_HOUR = 60 * SECONDS_PER_MINUTE;
constexpr int64_t SECONDS_PER_DAY = 24 * SECONDS_PER_HOUR;
// Past this, a wait in hours reads better in days.
constexpr int64_t MOST_HOURS = 48;

// "Try again in N units" with the wait that the server gave, in the body or in Retry-After; `key` + "_one" says one
// unit, and `key` + "_later" that the server gave none.
std::string AfterWait(const std::string& key, const BackendError& error, int64_t unitSeconds) {
    if (!error.retryAfterSeconds) return StringManager::GetString(key + "_later");
    const int64_t units = std::max<int64_t>(1, (*error.retryAfterSeconds + unitSeconds - 1) / unitSeconds);
    return units == 1 ? StringManager::GetString(key + "_one") : StringManager::GetString(key, units);
}

// The newcomers' share frees when its oldest newcomer turns a week old: hours, or days for a long wait.
std::string NewcomersWait(const BackendError& error) {
    const bool isLong = error.retryAfterSeconds && *error.retryAfterSeconds > MOST_HOURS * SECONDS_PER_HOUR;
    if (!isLong) return AfterWait("newcomers_full", error, SECONDS_PER_HOUR);
    const int64_t days = (*error.retryAfterSeconds + SECONDS_PER_DAY - 1) / SECONDS_PER_DAY;
    return StringManager::GetString("newcomers_full_days", days);
}

}  // namespace

std::optional<std::string> TextOf(const BackendError& error) {
    switch (error.code) {
        case BACKEND_ERROR::TOO_MANY_ATTEMPTS: return AfterWait("too_many_tries", error, SECONDS_PER_MINUTE);
        case BACKEND_ERROR::TOO_MANY_NEW_ACCOUNTS: return AfterWait("too_many_new_players", error, SECONDS_PER_MINUTE);
        case BACKEND_ERROR::NEWCOMERS_FULL: return NewcomersWait(error);
        case BACKEND_ERROR::STORAGE_FULL: return StringManager::GetString("storage_full");
        default: return std::nullopt;
    }
}

bool Tell(UICallback then) {
    const BackendError* failing = ServerLink::Backend().Failing();
    const std::optional<std::string> text = failing ? TextOf(*failing) : std::nullopt;
    if (!text) return false;
    PopupManager::OkPopUp(*text, [then = std::move(then)](bool) {
        if (then) then();
    });
    return true;
}

}  // namespace brimbo::LimitRefusal
