#pragma once

#include "base/signal.h"
#include "foundation/popups/popup_common_ui.h"
#include "match/hud/match_outcome.h"

namespace brimbo {

class Label;
class SquadUI;

/// The screen at the end of a match. Showing it books the match, saves the profile, pays for a win and leaves the
/// room, all of them once. A draw or a loss pays only for a video.
///
/// It is not on the popup stack: the play scene passes it the back key.
class ResultUI : public PopupCommonUI {
public:
    static void Describe(Schema& schema);
    /// Raised by each win from the player's second on: a good moment for the lobby to ask for a review.
    static Signal<>& ReviewEarned();

    /// The video has been answered, whether or not it was watched.
    bool RewardSuccess() const { return _rewardSuccess; }
    void RewardSuccess(bool answered) { _rewardSuccess = answered; }

    /// Plays the video when there is something to be had for it, and otherwise closes.
    void OK();
    /// Returns to the lobby.
    void Close() override;
    void Back() override {}

private:
    void OnShow() override;
    void Save() const;
    void ReportOutcome() const;
    void ShowOutcome();
    void ShowFigures();
    void ShowReward();
    bool OffersVideo() const { return !_outcome.IsWin() && _reward != 0 && !_videoWatched; }
    void OnVideoAnswered(bool watched);

    Ref<SceneObject> _playWidgets;  ///< They make way for the result.
    Ref<SceneObject> _win;
    Ref<SceneObject> _winEffect;
    Ref<SceneObject> _lose;
    Ref<Label> _loseTitle;
    Ref<SquadUI> _squad;
    Ref<Label> _resultTxt;
    Ref<Label> _scoreTxt;
    Ref<Label> _timeTxt;
    Ref<Label> _goalTxt;
    Ref<Label> _rankScoreTxt;
    Ref<Label> _leagueScoreTxt;
    Ref<SceneObject> _rewardSlot;
    Ref<Label> _rewardTitle;
    Ref<Label> _coinCount;
    Ref<Label> _okText;
    Ref<SceneObject> _videoIcon;
    Ref<SceneObject> _closeButton;

    MatchOutcome _outcome;
    int _reward = 0;  ///< Coins.
    bool _booked = false;
    bool _rewardSuccess = false;
    bool _videoWatched = false;
};

}  // namespace brimbo
