#pragma once

#include <functional>

#include "online/rooms/room_component.h"

namespace brimbo {

class AudioSource;
class BuffUI;
class CelebrationSelectUI;
class PadUI;
class ResultUI;
class SkipUI;
class TimeScoreUI;

/// The root of the play scene. It opens the match, holds the screen's widgets, drops items, answers the back key and
/// replaces an opponent who leaves.
class PlayScene : public RoomComponent {
public:
    /// No more boxes are dropped while this many items lie on the pitch.
    static constexpr int ITEM_MAX = 4;
    /// Seconds between drops.
    static constexpr float DROP_TIME = 15;

    /// What the scene needs from the layers above it. app/ connects these once.
    struct Hooks {
        std::function<void()> initializeNetwork;
        /// Opens the help window as the top popup, with its "do not show again" row, and gives its pooled object.
        std::function<SceneObject*()> openHelp;
    };
    static Hooks& Connections();
    static void Describe(Schema& schema);

    static ResultUI* GetResultUI() { return _instance->_resultUI; }
    static PadUI* GetPadUI() { return _instance->_padUI; }
    static BuffUI* GetBuffUI() { return _instance->_buffUI; }
    static TimeScoreUI* GetTimeScoreUI() { return _instance->_timeScoreUI; }
    static CelebrationSelectUI* GetCelebrationSelectUI() { return _instance->_celebrationSelectUI; }
    static SceneObject* GetParticleCamera() { return _instance->_particleCamera; }
    /// The help window that greets a new player. Null when there was none, and from the first whistle on.
    static SceneObject* GetHelpUI() { return _instance->_helpUI; }
    static bool IsResultShown();

    /// The flourish on the clock at each kick-off.
    static void StartEffect();
    /// Shows or hides the versus panel.
    static void SetMatchingUI(bool set);
    /// `mine` offers the skip button; the other side only sees the countdown.
    static void EnableSkipUI(bool enabled, bool mine);
    /// Hides the skip widget and the celebration picker.
    static void HideCelebrationUI();
    static void BurningTimeAudio(bool value);
    /// The banner, the sound and the mark of the running burning time.
    static void AnnounceBurningTime();

    static void SkipCelebration();
    static void Option();
    static void ExitPopUpCallback(bool ok);
    /// Leaves in an orderly way, so that the lobby reports no disconnection.
    static void ExitGame();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnRoomPlayerConnected(const RoomPlayer& player) override;
    void OnRoomPlayerDisconnected(const RoomPlayer& player) override;

    void TurnBackTo(std::string_view scene);
    void OpenMatch();
    void OfferHelp();
    void CloseHelp();
    void AnswerBackKey();
    void RunItemDrops();
    void KeepAmbience();

    static inline Ref<PlayScene> _instance;

    Ref<SceneObject> _particleCamera;
    Ref<ResultUI> _resultUI;
    Ref<SkipUI> _skipUI;
    Ref<BuffUI> _buffUI;
    Ref<TimeScoreUI> _timeScoreUI;
    Ref<CelebrationSelectUI> _celebrationSelectUI;
    Ref<SceneObject> _matchingUI;
    Ref<SceneObject> _helpUI;
    Ref<PadUI> _padUI;
    Ref<AudioSource> _timeAudio;  ///< The loop of burning time.
    Ref<AudioSource> _townAudio;  ///< The crowd.
    float _dropTimer = 0;
};

}  // namespace brimbo
