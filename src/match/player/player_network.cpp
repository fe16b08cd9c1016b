#include <fmt/format.h>

#include "engine/scene/time.h"
#include "engine/ui/graphics/image.h"
#include "foundation/sound/sound_manager.h"
#include "match/effects.h"
#include "match/flow/character_spawn.h"
#include "match/flow/object_manager.h"
#include "match/player/player.h"

namespace brimbo {
namespace {

/// The share of the remaining turn that a copy makes in a second.
constexpr float COPY_TURN_RATE = 20;
/// Degrees. Finer than the eye can tell, and it keeps the state small.
constexpr float YAW_STEP = 3;
constexpr int EMOJI_COUNT = 6;
constexpr float EMOJI_SECONDS = 1;

}  // namespace

void Player::CheckSpawn(const NetworkObject& view) const {
    const CharacterSpawn spawn = CharacterSpawn::Read(view.SpawnData(), PlayerType());
    ObjectManager::RequirePitch();
    if (view.IsMine()) return;
    if (spawn.team == ObjectManager::LocalTeam()) throw BadMessage("a peer's character claims this side");
    if (ObjectManager::GetPlayerList().size() >= ObjectManager::FULL_PITCH) throw BadMessage("the pitch is full");
}

void Player::RegisterCalls() {
    NetworkObject& view = *View();
    // What others do to this character. Its owner decides what comes of it.
    view.Register("RPCHit", this, &Player::RPCHit);
    view.Register("DashCountCharge", this, &Player::DashCountCharge);
    view.Register("RPCVibrate", this, &Player::RPCVibrate);
    view.Register("RPCAddAction", this, &Player::RPCAddAction);
    view.Register("PickUpBuff", this, &Player::PickUpBuff, Sender::MASTER);
    // What this character does.
    view.Register("RPCHitSound", this, &Player::RPCHitSound, Sender::OWNER);
    view.Register("JumpKickHit", this, &Player::JumpKickHit, Sender::OWNER);
    view.Register("PlayerGetWeapon", this, &Player::PlayerGetWeapon, Sender::OWNER);
    view.Register("ThrowWeapon", this, &Player::ThrowWeapon, Sender::OWNER);
    view.Register("PunchBuffEnd", this, &Player::PunchBuffEnd, Sender::OWNER);
    view.Register("JumpKickExplosion", this, &Player::JumpKickExplosion, Sender::OWNER);
    view.Register("FatherForce", this, &Player::FatherForce, Sender::OWNER);
    view.Register("TubeAnimation", this, &Player::TubeAnimation, Sender::OWNER);
    view.Register("SkillEffect", this, &Player::SkillEffect, Sender::OWNER);
    view.Register("EndCelebration", this, &Player::EndCelebration, Sender::OWNER);
    view.Register("RPCEmoji", this, &Player::RPCEmoji, Sender::OWNER);
    view.Register("PlayerSoundOn", this, &Player::PlayerSoundOn, Sender::OWNER);
}

void Player::OnSerializeNetworkView(NetworkStream& stream) {
    if (stream.IsWriting()) {
        stream.WriteRounded(DeltaAngle(0, EulerAngles(Object().Rotation()).y), YAW_STEP);
        stream.Write(Status(), DashCount());
        return;
    }
    const float yaw = stream.ReadRounded(YAW_STEP);
    const auto status = stream.Read<PLAYER_STATUS>();
    const int gauge = stream.Read<int>();
    _motion._remoteYaw = yaw;
    // No request: the copy's clips are a tick behind, and would refuse an action that follows hard on the last one.
    if (status != Status()) SetStatus(status);
    if (gauge != DashCount()) DashCount(gauge);
}

/// Every frame, not only when a state arrives, so that a copy turns as smoothly as it runs.
void Player::TurnWithOwner() {
    if (!_motion._remoteYaw) return;
    Object().Rotation(Slerp(Object().Rotation(), Euler(0, *_motion._remoteYaw, 0), Time::Delta() * COPY_TURN_RATE));
}

void Player::RPCEmoji(int id) {
    if (id < 1 || id > EMOJI_COUNT) throw BadMessage("no such emoji");
    if (SceneObject* bubble = ShowEffect("Prefab/UI/Emoji_Icon", EMOJI_SECONDS, *_widgets._emojiParent)) {
        bubble->GetInChildren<Image>()->Source(fmt::format("Raw/UI/emoji_{}", id));
    }
}

void Player::RPCVibrate() {
    if (IsMine()) SoundManager::VibrateOn(0);
}

void Player::RPCAddAction(int value) {
    if (value == 1) RPCVibrate();
}

void Player::PlayerSoundOn(int type) {
    if (type == 0) SoundManager::PlayEffect("Sound/jump_takeoff");
    if (type == 1) SoundManager::PlayEffect("Sound/jump_landing");
}

}  // namespace brimbo
