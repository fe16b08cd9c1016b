#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/math.h"
#include "foundation/popups/backend_step.h"
#include "online/rooms/room_component.h"

namespace brimbo {

class Camera;
class InfoUI;
class Label;
class LobbyBall;
class LobbyPlayer;
class MainUI;

/// The steps of the lobby's entry chain. They run as TIME, REVIEW, POST, REFUND, EVENT, FIRST_COIN, RESERVE, SAVE,
/// SKIN, END.
enum class MAIN_FLOW { START, TIME, REVIEW, POST, REFUND, SAVE, FIRST_COIN, RESERVE, EVENT, SKIN, END };

/// The lobby. Each visit begins with a chain of checks and gifts; then the player's two figures practise shooting,
/// and earn coins with it, until a screen is opened. When that closes, the chain's last two steps run again.
class MainScene : public RoomComponent {
public:
    static void Describe(Schema& schema);

    /// Stores the step and starts it.
    void SetFlow(MAIN_FLOW flow);
    MAIN_FLOW CurrentFlow() const { return _currentFlow; }
    /// OK repeats the current step, and Cancel quits the game.
    void PopupNetworkError();
    void ExitPopUpCallback(bool ok);
    /// Whether a screen, or the presentation of a skin, has taken the lobby's place.
    bool IsPopuped() const;

    /// Rebuilds the figures from the profile's skins.
    void ResetObject();
    /// Ends the practice and drops a coin that is still in the air. `reset` also sends the figures to their marks;
    /// without `must`, figures and ball are left alone unless they were practising.
    static void StopAndResetLobbyProcess(bool reset, bool must);
    bool IsPractising() const { return _lobbyProcess.IsRunning(); }
    /// With the chance `rate`, shows the text of the key `talk` in a bubble over `obj`. True when it did.
    bool CreatePlayerTalk(SceneObject& obj, std::string_view talk, float rate, float size);

    /// Banks the coins earned in practice. While an earlier request is still in flight it sends nothing, and fails.
    static void AddLobbyCoin(PopupCallback callback);
    /// Answers true once no coins are pending. It puts up the loading overlay, which the callback has to take down.
    static void CheckLobbyCoin(PopupCallback callback);
    /// The way into every screen that spends coins: banks them first, or says "network_error" and leaves it at that.
    static void AfterBanking(UICallback proceed);
    /// The same, and sends the figures to their marks before the screen opens.
    static void LeaveForScreen(UICallback open);

    static Vec3 GetMainCameraPos() { return _instance->_mainCameraPos; }
    static Quat GetMainCameraRotation() { return _instance->_mainCameraRot; }
    static Vec3 GetCelebrationCameraPos();
    static Quat GetCelebrationCameraRotation();
    /// The object of one of the shop's previews. `index` is 0 to 2.
    static SceneObject& GetShopPreview(int index);

    void OnRoomPropertiesChanged(const PropertyTable& written) override;

    static inline Ref<MainScene> _instance;
    static inline Ref<Camera> _mainCamera;
    /// The result screen asks for the store-review prompt.
    static inline bool _reviewPopup = false;
    /// Skin ids that wait to be presented: those newly owned, and those whose cards have reached the next level.
    static inline std::vector<std::string> _newSkin;
    static inline std::vector<std::string> _upgradeSkin;

    /// The player's own figure, which also models the celebrations.
    Ref<LobbyPlayer> _playerObj;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void FixPositions();
    bool HandleBackKey();
    void GlideCamera(Vec3 position, Quat rotation);
    void UpdateWhileStopped();
    void PresentWhatMailBrought();
    void UpdateHud();
    void UpdateTestPanel();

    // The entry chain: main_scene_flow.cpp.
    /// A callback, whatever it is told, that goes on with that step.
    auto GoOnTo(MAIN_FLOW next);
    void Attempt(const BackendStep::Request& request, UICallback onSuccess, UICallback onRefused);
    void Grant(COIN_TYPE type, int amount, bool& granted, MAIN_FLOW next);
    void AskForReview();
    void FetchMail();
    void ReportLostMatch();
    void StartEvents();
    void GrantHotTime();
    void GrantFirstCoins();
    void GrantReserveReward();
    void SaveProfile();
    void PresentNextSkin();
    void Present(const std::string& skin, bool isNew);
    void FinishChain();
    void ShowReservePopup();

    // The figures: main_scene_figures.cpp.
    void PlaceSubstitutes();
    void SendFiguresToMarks();

    // Their practice: main_scene_practice.cpp.
    void ReturnBall();
    Task LobbyProcess();
    Task RunOntoPass();
    Task ShootAtGoal();
    Task WalkBack();

    // Its coins: main_scene_coins.cpp.
    Task AddLobbyCoinAnimation(Vec3 start);
    SceneObject* ShowCoinEffect(std::string_view path, Vec3 position);
    void EarnGoalReward();
    void StopCoinAnimation();
    static Task WaitSyncLobbyCoin(PopupCallback callback);

    static inline bool _firstLoad = true;
    static inline bool _syncLobbyCoin = false;  ///< A banking request is in flight.
    /// The coins of a banking that failed, with its operation id: the next banking sends it again as it was.
    static inline std::optional<std::pair<std::string, int>> _unbanked;

    Ref<MainUI> _mainUI;
    Ref<InfoUI> _infoUI;
    Ref<SceneObject> _getSkinUI;  ///< Where the skins that were won are presented.
    std::vector<Ref<SceneObject>> _shopPreview;
    Ref<SceneObject> _celebrationCameraPos;
    Ref<SceneObject> _playerPos;  ///< Where the player's figure meets the pass.
    Ref<SceneObject> _aiPos;
    Ref<LobbyBall> _ball;

    Vec3 _playerStartPos;
    Vec3 _ballStartPos;
    Vec3 _ballEndPos;
    Vec3 _mainCameraPos;
    Quat _mainCameraRot;

    MAIN_FLOW _currentFlow = MAIN_FLOW::START;
    bool _changedShop = false;   ///< A new shop day began, and has to be saved.
    int _hotTimeCoin = 0;        ///< Granted on this visit, and announced once that is saved.
    bool _reservePopup = false;  ///< The gems are granted and not yet announced.

    Ref<LobbyPlayer> _aiObj;
    std::vector<Ref<SceneObject>> _heatingList;  ///< The other owned skins, who watch from the touchline.
    std::vector<Ref<SceneObject>> _effectList;
    TaskHandle _lobbyProcess;
    TaskHandle _effectProcess;
    bool _waitLobbyProcess = false;  ///< A coin is in the air or on its way to the bank.

    // The figures of a test build's panel.
    Ref<SceneObject> _testUI;
    Ref<Label> _testValue;
    float _testTime = 0;
    int _testShootCount = 0;
    int _testGoal = 0;
};

}  // namespace brimbo
