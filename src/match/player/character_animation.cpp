/*
 * Carries out the named actions of a character's animation clips: kicks and throws, effects and
 * sounds. The same component serves a match character through _player and a lobby figure through
 * _lobbyPlayer, so each is tested before use. A kick is sent to all clients by the one that
 * controls the ball's holder, whereas effects and sounds are made locally wherever the clip runs.
 * StartAcrobatic and StunEffect keep their effect in the shared _effect, which AcrobaticShoot
 * releases.
 */
#include "match/player/character_animation.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/sound/sound_manager.h"
#include "match/ball/ball.h"
#include "match/effects.h"
#include "match/flow/object_manager.h"
#include "match/player/player.h"

namespace brimbo {
namespace {

const Vec3 PUNCH_WIND_OFFSET{-0.05108249f, 0, 0.3635032f};
const Vec3 EGG_OFFSET{0, 3.75f, 0};
const Vec3 EGG_SCALE{0.01f, 0.01f, 1};

}  // namespace

void CharacterAnimation::Describe(Schema& schema) {
    using Self = CharacterAnimation;
    schema.Action("Shoot", &Self::Shoot)
        .Action("AcrobaticShoot", &Self::AcrobaticShoot)
        .Action("ThrowWeapon", &Self::ThrowWeapon)
        .Action("EndAnimation", &Self::EndAnimation)
        .Action("DoubleJumpFalse", &Self::DoubleJumpFalse)
        .Action("AttackEffect", &Self::AttackEffect)
        .Action("JumpKickEffect", &Self::JumpKickEffect)
        .Action("ForceEffect", &Self::ForceEffect)
        .Action("StartAcrobatic", &Self::StartAcrobatic)
        .Action("StunEffect", &Self::StunEffect)
        .Action("EggEffect", &Self::EggEffect)
        .Action("Tackle", &Self::Tackle)
        .Action("Attack", &Self::Attack)
        .Action("KickSpin", &Self::KickSpin)
        .Action("Jump", &Self::Jump)
        .Action("Landing", &Self::Landing)
        .Action("ThrowWeaponSound", &Self::ThrowWeaponSound)
        .Action("TestStartTime", &Self::TestStartTime);
}

void CharacterAnimation::OnCreate() {
    // Stays null when no parent is a Player, as the tests below allow for.
    _player = Object().GetInParent<Player>();
}

SceneObject& CharacterAnimation::Character() const {
    // Without a player, effects attach to this object itself.
    return _player ? _player->Object() : Object();
}

bool CharacterAnimation::Has(SKILL skill) const {
    return _player && _player->Skill() == skill;
}

bool CharacterAnimation::PushesWithShot() const {
    // Owning the skill is not enough, it must also be affordable at this moment. Shoot and
    // ForceEffect both ask here, so the push and its effect follow one rule.
    return Has(SKILL::FORCE_PUSH) && _player->CanAffordSkill();
}

bool CharacterAnimation::KicksHere() const {
    // Asked at the moment of the kick, since the ball may have been lost after the clip began. On
    // other clients it is false, which keeps the kick from being sent more than once.
    return _player && _player->IsMine() && _player->HoldsBall();
}

// Call it only after KicksHere has returned true, because it uses the player without a test.
// Direction and power are read here and travel in the message, so the receivers need not work them
// out.
void CharacterAnimation::SendKick() {
    const Ball& ball = *ObjectManager::GetBall();
    const Vec3 kick = _player->ShootDir();
    ball.View()->Call("RPCShooting", Target::ALL, kick.x, kick.y, kick.z, ball.Power());
    _player->Vibrate();
}

void CharacterAnimation::Shoot() {
    // KicksHere is false without a player, so a lobby figure has to be told before that test.
    if (_lobbyPlayer) _lobbyPlayer->OnShoot();
    if (!KicksHere()) return;
    if (PushesWithShot()) _player->View()->Call("FatherForce", Target::ALL);
    SendKick();
    // No sliding in after one's own pass.
    _player->TackleTimerSet();
}

void CharacterAnimation::StartAcrobatic() {
    // The effect hangs on the ball, not on the character.
    if (_player) _effect = ShowEffect("Prefab/Effect/FX_energy", 1.5f, ObjectManager::GetBall()->Object());
}

void CharacterAnimation::AcrobaticShoot() {
    // Released before the test, so that the effect also goes on clients that do not kick and when
    // the ball has been lost.
    ResourceManager::Release(std::exchange(_effect, nullptr));
    if (!KicksHere()) return;
    SendKick();
    _player->Gravity(true);
}

void CharacterAnimation::ThrowWeapon() {
    // Whether the throw is a fast one is settled by the sender and goes along in the message.
    if (_player && _player->Throw()) _player->View()->Call("ThrowWeapon", Target::ALL, Has(SKILL::FAST_THROW));
}

void CharacterAnimation::EndAnimation() {
    if (_player) _player->AnimationRelease();
    if (_lobbyPlayer) _lobbyPlayer->AnimationRelease();
}

void CharacterAnimation::DoubleJumpFalse() {
    Object().Get<Animator>()->SetBool("Double_Jump", false);
}

void CharacterAnimation::AttackEffect() {
    // Has is false without a player, so a lobby figure gets the plain wind.
    const char* effect = Has(SKILL::POWER_PUNCH) ? "Prefab/Effect/FX_skill_dwerl" : "Prefab/Effect/FX_attck_wind";
    ShowEffect(effect, 0.25f, Character(), PUNCH_WIND_OFFSET);
}

void CharacterAnimation::JumpKickEffect() {
    if (Has(SKILL::LUNGE_KICK)) {
        ShowEffect("Prefab/Effect/FX_skill_trudo", 0.4f, Character());
    } else {
        ShowEffect("Prefab/Effect/FX_kick", 0.2f, Character());
    }
    SoundManager::PlayEffect("Sound/dash");
}

void CharacterAnimation::ForceEffect() {
    if (PushesWithShot()) ShowEffect("Prefab/Effect/FX_skill_father", 0.5f, Object());
}

void CharacterAnimation::StunEffect() {
    _effect = ShowEffect("Prefab/Effect/FX_stun", 1.5f, Character());
}

void CharacterAnimation::EggEffect() {
    // ShowEffect can return null, in which case there is nothing to scale.
    if (SceneObject* egg = ShowEffect("Prefab/Effect/Egg", 0.5f, Character(), EGG_OFFSET)) egg->LocalScale(EGG_SCALE);
}

void CharacterAnimation::Tackle() {
    SoundManager::PlayEffect("Sound/sliding_tackle");
    ShowEffect("Prefab/Effect/FX_Tackle", 0.1f, Character());
}

void CharacterAnimation::Attack() {
    SoundManager::PlayEffect("Sound/dash");
}

void CharacterAnimation::KickSpin() {
    SoundManager::PlayEffect("Sound/kick_spin");
}

void CharacterAnimation::Jump() {
    SoundManager::PlayEffect("Sound/jump_takeoff");
}

void CharacterAnimation::ThrowWeaponSound() {
    PlayEitherTake("Sound/swing_weapon");
}

void CharacterAnimation::TestStartTime() {
    if (_player) Log::Warning("Status {}", static_cast<int>(_player->Status()));
}

}  // namespace brimbo
