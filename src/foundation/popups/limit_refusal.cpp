#include "foundation/popups/limit_refusal.h"

#include "foundation/popups/popup_manager.h"
#include "foundation/text/string_manager.h"
#include "online/backend/backend_client.h"
#include "online/backend/server_link.h"

namespace brimbo::LimitRefusal {
namespace {

// What a server that gives no time asks of a login after five wrong passwords.
constexpr int64_t UNTOLD_WAIT_SECONDS = 15 * 60;
constexpr int64_t SECONDS_PER_MINUTE = 60;

// "Try again in N minutes", or in a minute; `key` + "_one" says the latter.
std::string AfterWait(const std::string& key, const BackendError& error) {
    const int64_t seconds = error.retryAfterSeconds.value_or(UNTOLD_WAIT_SECONDS);
    const int64_t minutes = std::max<int64_t>(1, (seconds + SECONDS_PER_MINUTE - 1) / SECONDS_PER_MINUTE);
    return minutes == 1 ? StringManager::GetString(key + "_one") : StringManager::GetString(key, minutes);
}

}  // namespace

std::optional<std::string> TextOf(const BackendError& error) {
    switch (error.code) {
        case BACKEND_ERROR::TOO_MANY_ATTEMPTS: return AfterWait("too_many_tries", error);
        case BACKEND_ERROR::TOO_MANY_NEW_ACCOUNTS: return AfterWait("too_many_new_players", error);
        case BACKEND_ERROR::STORAGE_FULL: return StringManager::GetString("server_full");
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
