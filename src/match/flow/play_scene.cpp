/*
 * Opens the play scene, and then looks each frame after the connection, the back key, the item
 * drops and the sounds. OnCreate turns back to another scene if the managers or the room are
 * missing, and starts the match's managers only after both checks. The static methods work on
 * _instance, so most of them need OnCreate to have run. PlayManager holds the match state that is
 * read here: its first whistle starts the drops and the ambience, and its end silences them.
 */
#include "match/flow/play_scene.h"

#include "base/random.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "foundation/option_manager.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/project_global.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/sound/sound_manager.h"
#include "match/ball/ball.h"
#include "match/effects.h"
#include "match/flow/character_spawn.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/flow/room_properties.h"
#include "match/hud/buff_ui.h"
#include "match/hud/celebration_select_ui.h"
#include "match/hud/pad_ui.h"
#include "match/hud/result_ui.h"
#include "match/hud/skip_ui.h"
#include "match/hud/time_score_ui.h"
#include "match/pitch/markers.h"
#include "match/player/player.h"
#include "online/rooms/network_object.h"
#include "online/rooms/room_client.h"
#include "services/platform/platform_manager.h"

namespace brimbo {
namespace {

/// The help window greets a player until they have played more matches than this.
constexpr int HELP_MATCHES = 5;
// Speeds up the drop timer, so that a box is due after 10 seconds instead of 15.
constexpr float BURNING_DROP_RATE = 1.5f;
constexpr float START_EFFECT_SECONDS = 1.5f;
constexpr float BURNING_BANNER_SECONDS = 2.5f;
constexpr int POOLED_SKILL_EFFECTS = 5;

const RoomSettings MATCH_SETTINGS{
    .sendRate = 15,
    .serializationRate = 15,
    .patience = {.backgroundSeconds = 5, .quickResends = 3, .maxResends = 7},
};

// Does nothing when the source is already in the wanted state, so it can be called every frame
// without restarting the loop.
void KeepPlaying(AudioSource& source, bool playing) {
    if (playing != source.IsPlaying()) playing ? source.Play() : source.Stop();
}

void ReplaceCharacter(const RoomPlayer& leaver, int posNum, const char* skinKey, const char* levelKey) {
    const CharacterSpawn standIn{Opponent(ObjectManager::LocalTeam()), posNum, leaver.nickname,
                                 leaver.properties.Text(skinKey), LevelUnder(leaver.properties, levelKey)};
    ObjectManager::CreateAI(standIn.team, standIn.posNum, standIn.ForAI());
}

}  // namespace

PlayScene::Hooks& PlayScene::Connections() {
    // Built on first use, so the hooks can be connected before any play scene exists.
    static Hooks hooks;
    return hooks;
}

// _padUI and _helpUI are not listed, because OpenMatch and OfferHelp find them at run time.
void PlayScene::Describe(Schema& schema) {
    schema.Field("particleCamera", &PlayScene::_particleCamera)
        .Field("resultUI", &PlayScene::_resultUI)
        .Field("skipUI", &PlayScene::_skipUI)
        .Field("buffUI", &PlayScene::_buffUI)
        .Field("timeScoreUI", &PlayScene::_timeScoreUI)
        .Field("celebrationSelectUI", &PlayScene::_celebrationSelectUI)
        .Field("matchingUI", &PlayScene::_matchingUI)
        .Field("timeAudio", &PlayScene::_timeAudio)
        .Field("townAudio", &PlayScene::_townAudio);
}

void PlayScene::OnCreate() {
    // This check comes first because the lines below already use the managers.
    if (!ProjectGlobal::IsIntialized()) return TurnBackTo(ProjectGlobal::LOGOSCENE_NAME);
    _instance = this;
    PopupManager::DisableLoadingUI();
    PopupManager::ResetAll();
    // ExitGame sets this to true, so each new match has to start from false.
    UserManager::Close(false);
    if (!RoomClient::InRoom()) return TurnBackTo(ProjectGlobal::MAINSCENE_NAME);

    OpenMatch();
    KeepPlaying(*_townAudio, OptionManager::GetEnableBGM());
    OfferHelp();
    _celebrationSelectUI->Initialize();
}

void PlayScene::TurnBackTo(std::string_view scene) {
    Scenes::Load(std::string(scene));
    // The rest of the scene hangs below this object, and would run for a frame without its managers.
    Object().SetActive(false);
}

void PlayScene::OpenMatch() {
    RoomClient::Paused(false);
    RoomClient::Settings(MATCH_SETTINGS);
    // An unconnected hook is an empty std::function, and calling it would throw.
    if (Connections().initializeNetwork) Connections().initializeNetwork();
    PlayManager::Initialize();
    ObjectManager::Initialize();
    SoundManager::Initialize();
    ResourceManager::PreLoad("Prefab/Effect/FX_Skill", POOLED_SKILL_EFFECTS);
    _padUI = World::FindFirst<PadUI>();
}

void PlayScene::OfferHelp() {
    const bool newcomer = UserManager::_totalPlayCount <= HELP_MATCHES;
    // Without the hook there is no window to open, and _helpUI stays null.
    if (!newcomer || !OptionManager::GetEnableHelp() || !Connections().openHelp) return;
    _helpUI = Connections().openHelp();
}

void PlayScene::CloseHelp() {
    // The object goes back to its pool, and the options window may open it again.
    ResourceManager::Release(std::exchange(_helpUI, nullptr));
}

void PlayScene::OnUpdate() {
    // Only a loss during PLAY leads back to the main scene from here. This also completes
    // ExitGame, which merely disconnects.
    if (!RoomClient::IsConnected() && PlayManager::PlayStatus() == PLAY_STATUS::PLAY) {
        Scenes::Load(std::string(ProjectGlobal::MAINSCENE_NAME));
    }
    // Answered ahead of the GameStart check, so that a player can also leave while waiting for the
    // kick-off.
    if (Input::State(Key::BACK).pressed) AnswerBackKey();
    if (!PlayManager::GameStart()) return;

    if (_helpUI) CloseHelp();
    RunItemDrops();
    KeepAmbience();
}

bool PlayScene::IsResultShown() {
    return _instance && _instance->_resultUI->IsShown();
}

// The key goes to the result screen first, then to the top popup, and asks about leaving only when
// neither takes it.
void PlayScene::AnswerBackKey() {
    if (IsResultShown()) {
        // Leaving during a save, or past its retry popup, would lose the match's coins.
        const bool saving = PopupManager::IsLoading() || PopupManager::GetCount() > 0;
        if (!saving && !_resultUI->RewardSuccess()) _resultUI->OK();
    } else if (!PopupManager::Back()) {
        PopupManager::OkCancelPopUp("exit_play", ExitPopUpCallback);
    }
}

void PlayScene::RunItemDrops() {
    // A full pitch pauses the timer without resetting it: stopped at 9 seconds, it needs 6 more
    // once an item is gone.
    if (std::ssize(ObjectManager::GetItemList()) < ITEM_MAX) {
        _dropTimer += Time::Delta() * (PlayManager::BurningTime() ? BURNING_DROP_RATE : 1);
    }
    if (_dropTimer <= DROP_TIME) return;
    _dropTimer = 0;
    // Every client runs and resets the timer, though only the master drops. A guest who becomes
    // master thus carries on from a running count.
    if (!RoomClient::IsMaster()) return;

    const int regions = static_cast<int>(ObjectManager::GetDropRegion().size());
    // Without a region this drop is lost, and the next is due after another full DROP_TIME.
    if (DropRegion* region = ObjectManager::GetDropRegion(Random::Range(0, regions))) region->ItemCreate();
}

void PlayScene::KeepAmbience() {
    const bool over = PlayManager::GetGameOver();
    const bool audible = !over && OptionManager::GetEnableBGM();
    KeepPlaying(*_townAudio, audible);
    // Once the match is over audible is false, so this stops a loop that is still running. In
    // ordinary play the source is left to BurningTimeAudio.
    if (over || PlayManager::BurningTime()) KeepPlaying(*_timeAudio, audible);
}

void PlayScene::OnRoomPlayerConnected(const RoomPlayer&) {
    _timeScoreUI->ResetGoalUI();
}

void PlayScene::OnRoomPlayerDisconnected(const RoomPlayer& player) {
    // While the room is open the match has not begun, and GameStartRoutine fills the empty places.
    if (RoomClient::CurrentRoom().Open()) return;
    // The leaver may have been the one celebrating, whose word the result screen was waiting for.
    if (PlayManager::GetGameOver()) return PlayManager::SetGameOverUI();

    ObjectManager::PlayerCount(ObjectManager::PlayerCount() - 2);
    ReplaceCharacter(player, CharacterSpawn::MAIN, PlayerProperties::SKIN, PlayerProperties::MY_LEVEL);
    ReplaceCharacter(player, CharacterSpawn::SECOND, PlayerProperties::AI_SKIN, PlayerProperties::AI_LEVEL);
    ObjectManager::GetBall()->ResetPosition();
}

void PlayScene::StartEffect() {
    const char* effect = PlayManager::InjuryTime() ? "Prefab/Effect/InjuryTime_Start" : "Prefab/Effect/TimeCount_Start";
    ShowEffect(effect, START_EFFECT_SECONDS, _instance->_timeScoreUI->Object());
}

void PlayScene::SetMatchingUI(bool set) {
    _instance->_matchingUI->SetActive(set);
}

void PlayScene::EnableSkipUI(bool enabled, bool mine) {
    // The side is set before the widget appears, so it does not show up with that of the previous
    // celebration.
    _instance->_skipUI->Mine(mine);
    _instance->_skipUI->Object().SetActive(enabled);
}

void PlayScene::HideCelebrationUI() {
    EnableSkipUI(false, false);
    _instance->_celebrationSelectUI->Object().SetActive(false);
}

void PlayScene::BurningTimeAudio(bool value) {
    KeepPlaying(*_instance->_timeAudio, value && OptionManager::GetEnableEffect());
}

void PlayScene::AnnounceBurningTime() {
    BurningTimeAudio(true);
    ShowEffect("Prefab/Effect/Burningtime", BURNING_BANNER_SECONDS);
    // Reads which side burns, so the burning flags must be set before this is called.
    _instance->_timeScoreUI->BurningOn(true, PlayManager::HomeBurning());
}

void PlayScene::SkipCelebration() {
    SoundManager::ButtonClickSound();
    // Marks the characters of both teams, not just the local ones.
    for (Player* player : ObjectManager::GetPlayerList()) player->Skip(true);
}

void PlayScene::Option() {
    SoundManager::ButtonClickSound();
    PopupManager::Open("Prefab/UI/OptionUI_Ingame");
}

void PlayScene::ExitPopUpCallback(bool ok) {
    // The match may end while the question is open. From then on only the result screen may lead
    // out.
    if (!ok || IsResultShown()) return;
    ExitGame();
    PlatformManager::GoogleAds().Show();
}

void PlayScene::ExitGame() {
    // Must precede the disconnection, so that whatever reacts to it already finds the exit marked
    // as intended.
    UserManager::Close(true);
    RoomClient::Disconnect();
}

}  // namespace brimbo
