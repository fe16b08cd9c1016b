// The windows that the desktop shows where a phone would show a vendor's own.
#pragma once

#include "foundation/popups/popup_common_ui.h"

namespace brimbo {

class Image;
class Label;

/// A playing tip in place of a video. It covers everything, outlasts a change of scene, and closes when its time is up.
class AdPanel : public PopupCommonUI {
public:
    static constexpr float REWARDED_SECONDS = 5;
    static constexpr float INTERSTITIAL_SECONDS = 3;

    static void Describe(Schema& schema);
    /// `onClosed` hears true when the time ran out, and false for a skip.
    static void Show(bool rewarded, std::function<void(bool finished)> onClosed);

    void Skip() { End(false); }
    void Back() override { Skip(); }
    /// The game closing its windows does not reach an ad.
    void Close() override {}

private:
    Task Play(bool rewarded);
    void StayOnTop();
    void End(bool finished);

    Ref<Label> _tip;
    Ref<Label> _countdown;
    Ref<Image> _ring;
    Ref<SceneObject> _rewardNote;
    std::vector<std::string> _tips;  ///< Text keys, shown in turn.
    std::function<void(bool)> _onClosed;
};

/// The ranking of the one player who uses this computer.
class LeaderboardPanel : public PopupCommonUI {
public:
    static void Describe(Schema& schema);
    static void Show(int64_t bestScore);

private:
    Ref<Label> _name;
    Ref<Label> _score;
};

}  // namespace brimbo
