#pragma once

#include <string>

namespace brimbo {

enum class ANALYTICS_EVENT {
    LOW_AI_LOSE = 0,
    SHOP_SKIN_ONE = 1,
    SHOP_SKIN_ALL = 2,
    WIN = 5,
    LOSE = 6,
    DRAW = 7,
    ADS_LOBBY_COIN = 8,
    ADS_LOBBY_GEM = 9,
    ADS_SHOP_GEM = 10,
    ADS_LOSE = 11,
    ADS_FEE = 12,
    SHOP_OPEN = 13,
    SKIN_BUY = 14,
    SKIN_UPGRADE = 15,
    MATCH_AI = 16,
    MATCH_USER = 17,
};

class PlatformOrvoAnalytics {
public:
    void Initialize() {}

    void GameStart();
    /// "5_goal" or "timeover".
    void GameEnd(const std::string& name);
    /// `id` is the skin of SKIN_BUY and SKIN_UPGRADE. No event uses `count`.
    void PushEvent(ANALYTICS_EVENT e, const std::string& id = "", int count = 0);
};

}  // namespace brimbo
