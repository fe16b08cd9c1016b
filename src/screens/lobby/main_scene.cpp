/*
 * Starts the lobby and steers it frame by frame. OnStart records the marks, builds the figures and
 * enters the chain through SetFlow. After that each frame depends on whether the practice task
 * runs: if it does, the camera glides home and skins from the mail are looked for; if not, the
 * chain is taken up again at SKIN once the screens have closed. UpdateHud ends the frame, and when
 * it brings the HUD back it rebuilds the figures, which also stops the practice.
 */
#include "screens/lobby/main_scene.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "foundation/popups/ok_cancel_ui.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/project_global.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/text/string_manager.h"
#include "foundation/util/util.h"
#include "match/flow/room_properties.h"
#include "matchmaking/network_manager.h"
#include "matchmaking/start_loading_ui.h"
#include "online/rooms/room_client.h"
#include "screens/lobby/info_ui.h"
#include "screens/lobby/lobby_ball.h"
#include "screens/lobby/main_ui.h"
#include "screens/windows.h"
#include "services/platform/platform_adbrix.h"
#include "services/platform/platform_manager.h"

namespace brimbo {
namespace {

constexpr float RUN_UP = 5;
const Vec3 BALL_ON_TURF{0, 0.3f, 0};
/// The share of the remaining way that the camera covers in a second.
constexpr float CAMERA_GLIDE = 3;

}  // namespace

void MainScene::Describe(Schema& schema) {
    schema.Field("mainUI", &MainScene::_mainUI)
        .Field("infoUI", &MainScene::_infoUI)
        .Field("getSkinUI", &MainScene::_getSkinUI)
        .Field("shopPreview", &MainScene::_shopPreview)
        .Field("celebrationCameraPos", &MainScene::_celebrationCameraPos)
        .Field("playerPos", &MainScene::_playerPos)
        .Field("aiPos", &MainScene::_aiPos)
        .Field("ball", &MainScene::_ball)
        .Field("testUI", &MainScene::_testUI)
        .Field("testValue", &MainScene::_testValue)
        .Action("ExitPopUpCallback", &MainScene::ExitPopUpCallback);
}

void MainScene::OnCreate() {
    // The rest of the scene hangs below this object, and would run for a frame without its managers.
    if (!ProjectGlobal::RequireInitialized()) return Object().SetActive(false);
    // Set only after the check above, so a lobby that switches itself off does not become the
    // instance.
    _instance = this;
    NetworkManager::Initialize();
    SoundManager::Initialize();
    _testUI->SetActive(ProjectGlobal::IsTest());
    PlatformManager::SendLeaderboard(UserManager::_leaguePoint);
    SoundManager::PlayBGM(SoundManager::LOBBY_MUSIC, true);
}

void MainScene::OnStart() {
    _getSkinUI->SetActive(false);
    _mainCamera = Camera::Main();
    // The marks have to be known before ResetObject, which sends the new figures to them.
    FixPositions();
    ResetObject();
    // The flag is static, so only the first visit in a run of the game skips TIME and REVIEW;
    // later visits begin with a fresh server time.
    if (!std::exchange(_firstLoad, false)) return SetFlow(MAIN_FLOW::TIME);
    PlatformAdbrix::ShowNoticePopup();
    // The start-up scene has only just asked for the time.
    SetFlow(MAIN_FLOW::POST);
}

void MainScene::FixPositions() {
    // With the spot at z = 10 and facing +z, the run-up starts at z = 5 and the pass ends at z =
    // 11, lifted by 0.3.
    _playerStartPos = _playerPos->Position() - _playerPos->Forward() * RUN_UP;
    _ballStartPos = _aiPos->Position() + _aiPos->Forward() + BALL_ON_TURF;
    _ballEndPos = _playerPos->Position() + _playerPos->Forward() + BALL_ON_TURF;
    _mainCameraPos = _mainCamera->Object().Position();
    _mainCameraRot = _mainCamera->Object().Rotation();
}

void MainScene::OnUpdate() {
    if (ProjectGlobal::IsTest()) UpdateTestPanel();
    // When the key closed a popup, the rest of the frame is skipped. When it opened the exit
    // question instead, the frame goes on as usual.
    if (Input::State(Key::BACK).pressed && HandleBackKey()) return;
    if (IsPractising()) {
        GlideCamera(_mainCameraPos, _mainCameraRot);
        PresentWhatMailBrought();
    } else {
        UpdateWhileStopped();
    }
    UpdateHud();
}

bool MainScene::HandleBackKey() {
    if (PopupManager::Back()) return true;
    PopupManager::Open<OkCancelUI>("Prefab/UI/ExitUI")->Initialize(StringManager::GetString("exit_popup"), [](bool ok) {
        if (ok) World::Quit();
    });
    return false;
}

void MainScene::ExitPopUpCallback(bool ok) {
    if (ok) return World::Quit();
    PopupManager::Back();
}

void MainScene::GlideCamera(Vec3 position, Quat rotation) {
    if (!_mainCamera || !_mainCamera->Enabled()) return;
    SceneObject& camera = _mainCamera->Object();
    // At 60 frames a second this is 3 / 60 = 0.05 of what remains, so the camera starts fast and
    // slows down as it comes near.
    const float share = CAMERA_GLIDE * Time::Delta();
    camera.Position(Lerp(camera.Position(), position, share));
    camera.LocalRotation(Slerp(camera.LocalRotation(), rotation, share));
}

// The mailbox leaves the practice running, so the skins that its boxes brought wait until it and its popups close.
void MainScene::PresentWhatMailBrought() {
    if (_newSkin.empty() && _upgradeSkin.empty()) return;
    // Before END the chain is still on its way to SKIN and will present them itself.
    if (PopupManager::GetCount() > 0 || PopupManager::IsLoading() || _currentFlow != MAIN_FLOW::END) return;
    // The practice ends first, or the figures would go on shooting behind the presentation.
    StopAndResetLobbyProcess(true, true);
    SetFlow(MAIN_FLOW::SKIN);
}

void MainScene::UpdateWhileStopped() {
    // The shop, the skins screen and the wait for a match leave the camera where it is.
    if (StartLoadingUI::IsWaiting() || Windows::IsShopOpen() || Windows::IsSkinsOpen()) return;
    if (Windows::IsCelebrationsOpen()) return GlideCamera(GetCelebrationCameraPos(), GetCelebrationCameraRotation());
    // The practice is also stopped while the chain runs with no screen open. Without the test for
    // END, this would jump over steps that still wait for an answer. SKIN leads on to END, which
    // starts the practice again.
    if (!Windows::IsAnyOpen() && !PopupManager::IsLoading() && _currentFlow == MAIN_FLOW::END) SetFlow(MAIN_FLOW::SKIN);
}

void MainScene::UpdateHud() {
    SceneObject& hud = _mainUI->Object();
    if (IsPopuped()) return hud.SetActive(false);
    // Past this line the HUD was hidden and is due back, so the costly rebuild happens once for
    // each return and not in every frame.
    if (hud.ActiveSelf()) return;
    // The screen may have changed the skins.
    ResetObject();
    hud.SetActive(true);
}

bool MainScene::IsPopuped() const {
    return Windows::IsAnyOpen() || _getSkinUI->ActiveSelf();
}

void MainScene::UpdateTestPanel() {
    if (IsPractising()) _testTime += Time::Delta();
    // A float, so that 3 goals in 4 shots show as 0.75 and not as 0.
    const auto shots = static_cast<float>(_testShootCount);
    _testValue->Text(fmt::format(
        "Time : {}\nShoot : {}\nGoal : {}\nGoal Rate : {}\nShoot Time : {}\nNext is AI ? :{}\nMatch grade : {}",
        Util::TimeToStringHMS(static_cast<int64_t>(_testTime)), _testShootCount, _testGoal, _testGoal / shots,
        _testTime / shots, UserManager::GetMatchingAI(), EnumName(UserManager::GetMatchingLevel())));
}

Vec3 MainScene::GetCelebrationCameraPos() {
    return _instance->_celebrationCameraPos->Position();
}

Quat MainScene::GetCelebrationCameraRotation() {
    return _instance->_celebrationCameraPos->LocalRotation();
}

SceneObject& MainScene::GetShopPreview(int index) {
    return *_instance->_shopPreview.at(index);
}

// A new room stays closed until its maker has claimed a side, so that whoever joins takes the other.
void MainScene::OnRoomPropertiesChanged(const PropertyTable&) {
    // Reads the room's whole state and not just the properties that were written. One claimed side
    // is enough: once the maker has set the home side to 1, the room opens and the away side is
    // left for the guest.
    Room& room = RoomClient::CurrentRoom();
    const auto claimed = [&](const char* side) { return room.Properties().Int(side) == 1; };
    if (claimed(RoomProperties::HOME_TEAM) || claimed(RoomProperties::AWAY_TEAM)) room.Open(true);
}

}  // namespace brimbo
