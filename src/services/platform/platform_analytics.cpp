/*
 * Translates the game's events into the names and parameters that the analytics service receives.
 * PushEvent picks the event, and the helpers above it fill in the parameters that several events
 * share. Nothing is stored between calls.
 */
#include "services/platform/platform_analytics.h"

#include "online/outside/outside.h"

namespace brimbo {
namespace {

void Send(std::string_view event, const AnalyticsSdk::Parameters& parameters = {}) {
    Outside().analytics->Send(event, parameters);
}

// The five places that offer a video share one event name and differ in `placement` alone, so a
// new place needs just a new value.
void SendAdStart(const char* placement) {
    Send("ad_start", {{"rewarded", "true"}, {"network", "orvo"}, {"placement", placement}});
}

// Numbers and flags go out as text. SKIN_BUY with the id "7" sends "item_acquired" with the
// context "shop_skin", the amount "1" and the item "7".
void SendItem(std::string_view event, const char* context, const std::string& id) {
    Send(event, {{"currency", "soft"}, {"context", context}, {"amount", "1"}, {"item", id}});
}

}  // namespace

void PlatformOrvoAnalytics::GameStart() {
    Send("game_start");
}

void PlatformOrvoAnalytics::GameEnd(const std::string& name) {
    Send("game_over", {{"name", name}});
}

void PlatformOrvoAnalytics::PushEvent(ANALYTICS_EVENT e, const std::string& id, int) {
    using enum ANALYTICS_EVENT;
    // There is no default case, which lets a compiler warn when a new enumerator is not handled. A
    // value outside the enum, such as 3 or 4, sends nothing.
    switch (e) {
        case LOW_AI_LOSE: return Send("game_ai_lose");
        case SHOP_SKIN_ONE: return Send("shop_skin_one");
        case SHOP_SKIN_ALL: return Send("shop_skin_all");
        case WIN: return Send("game_win");
        case LOSE: return Send("game_lose");
        case DRAW: return Send("game_draw");
        case ADS_LOBBY_COIN: return SendAdStart("coin");
        case ADS_LOBBY_GEM: return SendAdStart("gem");
        case ADS_SHOP_GEM: return SendAdStart("shop");
        case ADS_LOSE: return SendAdStart("lose");
        case ADS_FEE: return SendAdStart("fee");
        case SHOP_OPEN: return Send("store_opened", {{"type", "soft"}});
        case SKIN_BUY: return SendItem("item_acquired", "shop_skin", id);
        case SKIN_UPGRADE: return SendItem("item_spent", "skin_upgrade", id);
        case MATCH_AI: return Send("match_ai");
        case MATCH_USER: return Send("match_user");
    }
}

}  // namespace brimbo
