#pragma once

#include <cstdint>

#include "base/signal.h"
#include "engine/scene/component.h"
#include "foundation/shared_types.h"

namespace brimbo {

class CurrencyUI;
class Label;

/// The lobby's buttons and their badges, and the two ways to free coins: one video a visit, and sharing the game once.
class MainUI : public Component {
public:
    /// Videos rewarded in a day.
    static constexpr int MAX_AD_COUNT = 18;
    /// Coins for one, before the visit's multiplier.
    static constexpr int AD_REWARD = 200;

    static void Describe(Schema& schema);

    /// Brings the badges up to date now; they also refresh once a second. Outside the lobby it does nothing.
    static void RecheckNewIcon();
    /// Closes every window and starts matchmaking. `connect` says that the player is in the match's room already.
    static void GameStart(bool connect, MATCH_LEAGUE grade);

    void OnClickStart();
    void OnClickedSkinUI();
    void OnClickedCelebrationUI();
    void OnClickedUpgradeUI();
    void Shop();
    void Help();
    void PostBox();
    void ShowAdsInfo();
    void OpenTalk();

    // The rewards: main_ui_rewards.cpp.
    void ShowAds();
    void AddAdsReward(COIN_TYPE type, int reward);
    /// Draws the visit's multiplier.
    void SetAdReward();
    void CheckAdStatus();
    /// The day's count is kept on the device, in "ads.dat". A damaged file counts as none.
    static void LoadAdsInfo();
    static void SaveAdsInfo();

    void ShareSNS();
    static void AddSNSReward(int reward);

    static inline Ref<MainUI> _instance;
    /// Videos rewarded today.
    static inline int _adViewCount = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OfferAd();
    void OnApplicationPause(bool paused);

    static inline int64_t _lastAdTime = 0;  ///< The server's clock at the last reward, in seconds; 0 for none.
    static inline bool _adReady = false;    ///< This visit's video is still to be had.
    static inline COIN_TYPE _adType = COIN_TYPE::DEFAULT;
    static inline int _adValue = 1;

    Ref<SceneObject> _skinNew;
    Ref<SceneObject> _shopNew;
    Ref<SceneObject> _postNew;
    Ref<SceneObject> _shopFreeGem;
    float _checkTime = 0;  ///< Seconds to the next refresh of the badges.

    Ref<SceneObject> _ad;
    Ref<Label> _adTitle;
    Ref<CurrencyUI> _adReward;

    Ref<SceneObject> _snsButton;
    bool _sharing = false;  ///< The link was opened: the reward is due when the player comes back.
    Subscription _pauses;
};

}  // namespace brimbo
