/*
 * Builds a character from its spawn data, its owner's properties and its skin's data, and runs its
 * frame. OnCreate fills in who it is, then ResetBody makes the figure and InitControlValue the
 * stats, in that order, as the stats come from the skin's data. After that every client shows the
 * motion, but only the one that owns the character runs Simulate, while a copy turns with its
 * owner. OnHide takes the character off the list that OnCreate put it on.
 */
#include "match/player/player.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/data_manager.h"
#include "match/cast/figures.h"
#include "match/cast/glance.h"
#include "match/cast/team_kit.h"
#include "match/flow/character_spawn.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_scene.h"
#include "match/flow/room_properties.h"
#include "match/hud/nickname_ui.h"
#include "match/hud/time_score_ui.h"
#include "match/pitch/markers.h"
#include "match/player/player_brain.h"
#include "match/player/player_floor_ui.h"
#include "match/player/player_rules.h"
#include "online/rooms/animation_sync.h"

namespace brimbo {
namespace {

/// The squared speed above which a run looks and sounds like a dash.
constexpr float DASH_LOOK_SPEED = 450;
constexpr int SHARPEST_AI_GRADE = 3;
/// The seconds after which an AI opponent skips its first celebration lie between these.
constexpr float EARLIEST_SKIP = 3;
constexpr float LATEST_SKIP = 10;

// Always finds a row: it tries the asked skin, then DEFAULT_SKIN, then a bare row with nothing but
// the id set. That row is static, so ResetBody can keep a pointer to it.
const Skin_Data& SkinOrDefault(const std::string& id) {
    static const Skin_Data PLAIN{._id = Player::DEFAULT_SKIN};
    if (const Skin_Data* skin = DataManager::GetSkinData(id)) return *skin;
    const Skin_Data* fallback = DataManager::GetSkinData(Player::DEFAULT_SKIN);
    return fallback ? *fallback : PLAIN;
}

}  // namespace

static void Read(DataNode node, PLAYER_TYPE& type) {
    type = node.Choice<PLAYER_TYPE>({"user", "ai"});
}

void Player::Describe(Schema& schema) {
    using namespace player_state;
    schema.Field("playerType", &Player::_identity, &Identity::_playerType)
        .Field("ballPos", &Player::_parts, &Parts::_ballPos)
        .Field("fist", &Player::_parts, &Parts::_fist)
        .Field("slide", &Player::_parts, &Parts::_slide)
        .Field("boot", &Player::_parts, &Parts::_boot)
        .Field("floorUI", &Player::_widgets, &Widgets::_playerFloorUI)
        .Field("nicknameUI", &Player::_widgets, &Widgets::_nicknameUI)
        .Field("dashEffect", &Player::_widgets, &Widgets::_dashEffect)
        .Field("dustEffect", &Player::_widgets, &Widgets::_dustEffect)
        .Field("dashBar", &Player::_widgets, &Widgets::_dashBar)
        .Field("dashGuageCount", &Player::_widgets, &Widgets::_dashGuageCount)
        .Field("passIcon", &Player::_widgets, &Widgets::_passIcon)
        .Field("emojiParent", &Player::_widgets, &Widgets::_emojiParent)
        .Field("emojiArrow", &Player::_widgets, &Widgets::_emojiArrow);
}

void Player::OnCreate() {
    _parts._view = Object().Get<NetworkObject>();
    _parts._controller = Object().Get<CharacterController>();

    const CharacterSpawn spawn = CharacterSpawn::Read(View()->SpawnData(), PlayerType());
    _identity._playerID = View()->Id();
    _identity._team = spawn.team;
    _identity._main = spawn.posNum == CharacterSpawn::MAIN;
    _identity._resetRegion = ObjectManager::GetKickOffRegion(spawn.team, spawn.posNum);
    // IsLocalRival reads the view and the team, so both are set above. This client owns a local
    // rival's view, whose owner's nickname would be the user's own, hence the name from the spawn
    // data.
    _identity._nickname = IsLocalRival() ? spawn.name : View()->Owner().nickname;
    _identity._aiGrade = IsLocalRival() ? AiGradeOf(spawn.level) : SHARPEST_AI_GRADE;
    _stoppage._skipTime = Random::Range(EARLIEST_SKIP, LATEST_SKIP);
    _region.Locate(Position());

    ObjectManager::AddPlayerList(this);
    ResetBody();
    InitControlValue();
    RegisterCalls();
}

bool Player::OnLocalSide() const {
    return Team() == ObjectManager::LocalTeam();
}

/// An opponent that this client plays itself: one of a match against AI, or the stand-in for a leaver.
bool Player::IsLocalRival() const {
    return !IsHuman() && !OnLocalSide() && IsMine();
}

std::string Player::ChooseSkin() const {
    if (IsLocalRival()) return CharacterSpawn::Read(View()->SpawnData(), PlayerType()).skinID;
    return View()->Owner().properties.Text(IsHuman() ? PlayerProperties::SKIN : PlayerProperties::AI_SKIN);
}

// Keeps the skill in step with the skin. SkillOf has to read the id before the move, which leaves
// `id` with no known content.
void Player::SkinID(std::string id) {
    _identity._skill = SkillOf(id);
    _identity._skinID = std::move(id);
}

void Player::ResetBody() {
    if (_parts._body) _parts._body->Destroy();
    _identity._data = &SkinOrDefault(ChooseSkin());
    // Takes the id of the row that was found, not the one that was asked for. A character whose
    // skin is lacking thus gets the figure and the skill of the default as well.
    SkinID(_identity._data->_id);
    SkillCost(_identity._data->_skillCost);

    SceneObject& body = FigureOf(SkinID()).Instantiate(&Object());
    const SceneObject* tube = body.Find("gentleman_tube");
    _parts._body = &body;
    _parts._ani = body.Get<Animator>();
    _parts._tubeAni = tube ? tube->Get<Animator>() : nullptr;
    _parts._jumpShootPos = body.Find("jumpKick");
    body.Get<TeamKit>()->Wear(Team() == TEAM_TYPE::AWAY);
    body.Add<Glance>();
    View()->Observe(body.Add<AnimationSync>());
}

void Player::InitControlValue() {
    _identity._level = IsHuman() ? BoostedLevelUnder(View()->Owner().properties, PlayerProperties::MY_LEVEL)
                                 : CharacterSpawn::Read(View()->SpawnData(), PlayerType()).level;
    _stats = PlayerStats::Of(*_identity._data, Level(), OnLocalSide() ? Staff::LOCAL_USERS : Staff::NONE);
    DashCount(_stats._maxDashCount);
}

void Player::OnStart() {
    _motion._lastPos = Position();
    PlayScene::GetTimeScoreUI()->ResetGoalUI();
    if (auto* brain = Object().Get<PlayerBrain>(); brain && IsMine()) brain->Init();
}

/// A leaver's characters are hidden at once and destroyed later, when their stand-ins are already playing.
void Player::OnHide() {
    // BlowTornado and JumpKickExplosion look for victims on this list, so a hidden character must
    // leave it now and not when it is destroyed.
    ObjectManager::RemovePlayerList(this);
}

void Player::OnUpdate() {
    _region.Follow(Position());
    ShowMotion();
    // Runs on copies too, because the ball may belong to another client than the tornado does, and
    // only the ball's owner moves it.
    if (Skill() == SKILL::TORNADO && Status() == PLAYER_STATUS::JUMP_KICK) BlowTornado();
    IsMine() ? Simulate() : TurnWithOwner();
}

void Player::ShowMotion() {
    const bool dashing = Ani()->GetFloat("Speed") > DASH_LOOK_SPEED;
    // Must come before SetActive below: the trail still being off marks the first frame of a dash,
    // so the sound plays once. "Speed" holds a squared speed: 21 gives 441 and no dash, 22 gives
    // 484 and one.
    if (dashing && !_widgets._dashEffect->ActiveSelf()) SoundManager::PlayEffect("Sound/dash");
    _widgets._dashEffect->SetActive(dashing);
    _widgets._dustEffect->SetActive(Status() == PLAYER_STATUS::SLIDING || Status() == PLAYER_STATUS::TACKLE);
    _widgets._emojiArrow->SetActive(!_widgets._emojiParent->Children().empty());
}

// ArmStrike comes last, as steps before it can end an action, EndIdleBackFlip for one, and the hit
// volumes have to fit the status that is left.
void Player::Simulate() {
    RefillGauge();
    GravityControl();
    EndIdleBackFlip();
    RunWatchdog();
    RunBuffs();
    WearOffInvincibility();
    FollowPosition();
    RunTimers();
    PickUpBall();
    ArmStrike();
}

void Player::Ani(Animator* ani) {
    _parts._ani = ani;
}

void Player::PlayRegion(MoveRegion* region) {
    _region._playRegion = region;
}

void Player::PassRequest(bool asking) {
    _intent._passRequest = asking;
    _widgets._passIcon->SetActive(asking);
}

// SendHit calls this for whoever strikes; an AI and a copy are sorted out here.
void Player::Vibrate() const {
    if (IsHuman() && IsMine()) SoundManager::VibrateOn(0);
}

}  // namespace brimbo
