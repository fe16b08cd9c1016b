#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/scene_object.h"
#include "match/pitch/pitch_util.h"
#include "match/player/buffs.h"
#include "match/player/player_state.h"
#include "match/player/player_stats.h"
#include "online/rooms/network_object.h"

namespace brimbo {

class Weapon;

/// One character on the pitch, human or AI. Only the client that owns its network object simulates it; a copy follows
/// the owner's state and calls. Actions are for the owner, and quietly do nothing when they are not possible.
///
/// The class is spread over the player_*.cpp files, one for each concern. The private sections below name them.
class Player : public Component, public NetworkView, public SpawnCheck, public ControllerListener {
public:
    /// Worn in place of a skin that the catalogue lacks.
    static constexpr const char* DEFAULT_SKIN = "shootdoll";
    /// The name of the trigger that takes hits.
    static constexpr const char* PELVIS = "Bip001 Pelvis";
    static constexpr float RADIUS = 0.7f;
    static constexpr float HEIGHT = 3.2f;
    /// Feet no higher than this are on the turf.
    static constexpr float GROUND_HEIGHT = 0.1f;
    /// Gauge points: the price of a ground dash, and the rewards for landing a blow and a tackle.
    static constexpr int DASH_COST = 45;
    static constexpr int PUNCH_CHARGE = 15;
    static constexpr int TACKLE_CHARGE = 45;
    /// An action that has lasted this many seconds is stuck, and is ended by force.
    static constexpr float ANIM_TIME = 7.5f;

    static void Describe(Schema& schema);

    // Who it is.

    int PlayerID() const { return _identity._playerID; }
    void PlayerID(int id) { _identity._playerID = id; }
    TEAM_TYPE Team() const { return _identity._team; }
    void Team(TEAM_TYPE team) { _identity._team = team; }
    PLAYER_TYPE PlayerType() const { return _identity._playerType; }
    void PlayerType(PLAYER_TYPE type) { _identity._playerType = type; }
    /// The side's first character, who kicks off.
    bool Main() const { return _identity._main; }
    void Main(bool main) { _identity._main = main; }
    const std::string& Nickname() const { return _identity._nickname; }
    void Nickname(std::string nickname) { _identity._nickname = std::move(nickname); }
    const std::string& SkinID() const { return _identity._skinID; }
    void SkinID(std::string id);
    int AiGrade() const { return _identity._aiGrade; }
    void AiGrade(int grade) { _identity._aiGrade = grade; }
    int Hp() const { return _identity._hp; }
    void Hp(int hp) { _identity._hp = hp; }
    int GoalCount() const { return _identity._goalCount; }
    void GoalCount(int count) { _identity._goalCount = count; }
    SKILL Skill() const { return _identity._skill; }
    /// With the staff's bonus.
    int Level() const { return _identity._level; }
    const PlayerStats& Stats() const { return _stats; }
    bool IsHuman() const { return PlayerType() == PLAYER_TYPE::USER; }
    /// This client simulates it.
    bool IsMine() const { return _parts._view->IsMine(); }
    bool OnLocalSide() const;

    NetworkObject* View() const { return _parts._view; }
    void View(NetworkObject* view) { _parts._view = view; }
    Animator* Ani() const { return _parts._ani; }
    void Ani(Animator* ani);
    /// Where a held ball sits, and where it hangs during the back flip.
    SceneObject* BallPos() const { return _parts._ballPos; }
    void BallPos(SceneObject* anchor) { _parts._ballPos = anchor; }
    SceneObject* JumpShootPos() const { return _parts._jumpShootPos; }
    void JumpShootPos(SceneObject* anchor) { _parts._jumpShootPos = anchor; }

    /// Chooses the skin from the owner's properties and builds the body.
    void ResetBody();
    /// Works out the level and the stats, and fills the gauge.
    void InitControlValue();
    /// Shakes the device, if this is the local human.
    void Vibrate() const;

    // What the pad or the AI wants.

    bool AButtonClick() const { return _intent._aButtonClick; }
    void AButtonClick(bool held) { _intent._aButtonClick = held; }
    bool XButtonClick() const { return _intent._xButtonClick; }
    void XButtonClick(bool held) { _intent._xButtonClick = held; }
    bool PassRequest() const { return _intent._passRequest; }
    void PassRequest(bool asking);
    Vec3 TargetPos() const { return _intent._targetPos; }
    void TargetPos(Vec3 target) { _intent._targetPos = target; }

    // Status.

    PLAYER_STATUS Status() const { return _action._status; }
    /// A request. It is refused while another action holds the lock, unless it is SLIDING or CELEBRATION, and always
    /// while the clip of a tackle, a knock-down or a celebration runs.
    void Status(PLAYER_STATUS status);
    bool StopStatus() const { return _action._stopStatus; }
    void StopStatus(bool locked) { _action._stopStatus = locked; }
    bool Control() const { return _action._control; }
    void Control(bool control) { _action._control = control; }
    bool Gravity() const { return _action._gravity; }
    void Gravity(bool gravity) { _action._gravity = gravity; }
    /// Ends every action's clip and lifts the locks. A knock-down and a celebration have their own ends.
    void AnimationRelease();

    // Movement.

    /// At its feet.
    Vec3 Position() const { return Object().Position(); }
    MoveRegion* PlayRegion() const { return _region._playRegion; }
    void PlayRegion(MoveRegion* region);
    Vec3 MoveDir() const { return _motion._moveDir; }
    void MoveDir(Vec3 velocity) { _motion._moveDir = velocity; }
    float MoveDistance() const { return _motion._moveDistance; }
    void MoveDistance(float distance) { _motion._moveDistance = distance; }
    bool Dash() const { return _motion._dash; }
    /// Ending a dash starts its cool-down.
    void Dash(bool dash);
    float DashTimer() const { return _motion._dashTimer; }
    void DashTimer(float seconds) { _motion._dashTimer = seconds; }
    bool Jump() const { return _air._jump; }
    void Jump(bool jump);
    bool JumpShoot() const { return _air._jumpShoot; }
    void JumpShoot(bool withBall) { _air._jumpShoot = withBall; }
    bool JumpDash() const { return _air._jumpDash; }
    void JumpDash(bool used) { _air._jumpDash = used; }
    float JumpTimer() const { return _coolDowns._jumpTimer; }
    void JumpTimer(float seconds) { _coolDowns._jumpTimer = seconds; }

    /// One frame of movement along `direction`, of length 0 to 1. Call it every frame, with zero to stand.
    void ControlMove(Vec3 direction);
    void StandStill();
    /// Jumps; in the air, plays the double jump.
    void JumpAction();
    /// With the ball: a dash, or the skill that takes its place.
    void DashOn();
    bool IsGrounded() const;
    void ControllerSet(bool set);

    // The ball.

    bool HoldsBall() const;
    float BallKeepTimer() const { return _kick._ballKeepTimer; }
    void BallKeepTimer(float seconds) { _kick._ballKeepTimer = seconds; }
    Vec3 ShootDir() const { return _kick._shootDir; }
    void ShootDir(Vec3 velocity) { _kick._shootDir = velocity; }
    float ShootPower() const { return _kick._shootPower; }
    void ShootPower(float power) { _kick._shootPower = power; }

    /// Begins a shot that was charged for `power` seconds. The ball leaves when the clip's foot meets it.
    void Shoot(float power);
    /// The same in the air: flat, and without spread.
    void AcrobaticShoot(float power);
    /// Shows the aiming arrow for that charge, or hides it.
    void SetShootUI(bool set, float power);
    void ArrowDircetion(Vec3 target);
    /// Colours the floor marker and the nameplate by who has the ball.
    void SetFloorColor();

    // Attacks.

    float TackleTimer() const { return _coolDowns._tackleTimer; }
    void TackleTimer(float seconds) { _coolDowns._tackleTimer = seconds; }
    float TackleCoolTime() const { return _stats._tackleCoolTime; }
    void TackleCoolTime(float seconds) { _stats._tackleCoolTime = seconds; }
    float PunchTimer() const { return _coolDowns._punchTimer; }
    void PunchTimer(float seconds) { _coolDowns._punchTimer = seconds; }
    float PunchCoolTime() const { return _stats._punchCoolTime; }
    void PunchCoolTime(float seconds) { _stats._punchCoolTime = seconds; }
    float JumpKickTimer() const { return _coolDowns._jumpKickTimer; }
    void JumpKickTimer(float seconds) { _coolDowns._jumpKickTimer = seconds; }
    bool Throw() const { return _action._throw; }
    void Throw(bool throwing) { _action._throw = throwing; }
    brimbo::Weapon* Weapon() const { return _weapon; }
    void Weapon(brimbo::Weapon* weapon);

    void Tackle();
    void TackleTimerSet() { TackleTimer(TackleCoolTime()); }
    /// A punch; with a weapon a swing, or a throw when it was charged for long enough. `power` is in seconds.
    void Attack(float power);
    void JumpKickAction();
    /// Puts the weapon in the right hand.
    void SetWeapon(brimbo::Weapon* weapon);
    /// Where a throw starts. Bones are posed only for drawing, so play cannot ask the hand itself.
    Vec3 HandPosition() const;

    // Being hit.

    float Invincibility() const { return _hurt._invincibility; }
    void Invincibility(float seconds) { _hurt._invincibility = seconds; }
    FALL SlidingPos() const { return _hurt._slidingPos; }
    void SlidingPos(FALL fall) { _hurt._slidingPos = fall; }

    /// One of its body parts has entered that collider.
    void OnPartContact(Collider& other);
    /// A keeper's device hits it. `hitDir` points at the device.
    void PunchHit(PUNCH_TYPE type, Vec3 hitDir);
    /// Flings it along `dir` for as long as it is down.
    void TornadoHit(Vec3 dir);
    /// The way it falls under a blow from `pos`: away from there, or with `reverse` towards there.
    FALL GetSlidingAngle(Vec3 pos, bool reverse) const;
    /// Gets it up from a knock-down, invincible for a moment.
    void SlidingRelease();

    // The skill gauge.

    int DashCount() const { return _gauge._dashCount; }
    void DashCount(int points);
    int SkillCost() const { return _gauge._skillCost; }
    void SkillCost(int points) { _gauge._skillCost = points; }
    bool CanAffordSkill() const { return DashCount() >= SkillCost(); }
    /// The reward for a tackle, or else for a blow.
    void ChargeSkill(bool tackle);
    void SetDashCountImg();
    bool HasBuff(BUFF_TYPE type) const { return _buffs.Has(type); }

    // From a goal to the next whistle. These do nothing on a copy.

    bool Skip() const { return _stoppage._skip; }
    void Skip(bool skip) { _stoppage._skip = skip; }
    float SkipTime() const { return _stoppage._skipTime; }
    void SkipTime(float seconds) { _stoppage._skipTime = seconds; }

    /// A goal has fallen. With `celebration` it joins in; with `goal` it decides when the celebration ends.
    void Goal(bool goal, bool celebration);
    /// Has the whole side play that celebration.
    void CelebrateWithTeam(int celebrationID);
    /// Lines up for a kick-off. `goalID` is a character of the side that scored, or 0 at the start of the match.
    void ResetPos(int goalID);
    void Whistle();
    /// Drops a running celebration and the wait for a whistle.
    void CancelStoppage();

private:
    // player.cpp
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnHide() override;
    bool IsLocalRival() const;
    std::string ChooseSkin() const;
    void ShowMotion();
    void Simulate();

    // player_network.cpp
    void CheckSpawn(const NetworkObject& view) const override;
    void RegisterCalls();
    void OnSerializeNetworkView(NetworkStream& stream) override;
    void TurnWithOwner();
    void RPCEmoji(int id);
    void RPCVibrate();
    void RPCAddAction(int value);
    void PlayerSoundOn(int type);

    // player_status.cpp
    void SetStatus(PLAYER_STATUS status);
    void ShowStatus(PLAYER_STATUS status);
    void BeginAction(PLAYER_STATUS status);
    void Lock();
    void LockWithoutControl();
    void Unlock();
    void FollowPosition();
    void RunWatchdog();

    // player_movement.cpp
    void OnControllerHit(const ControllerHit& hit) override;
    float RunSpeed() const;
    void Run(Vec3 velocity);
    void MoveWithoutControl(Vec3 direction);
    void StartDash(float seconds);
    void GravityControl();
    void RunTimers();
    void Displace(Vec3 offset);

    // player_ball.cpp
    void PickUpBall();
    void DropBall();

    // player_attacks.cpp
    Task TackleMove();
    bool IsKicking() const;
    void ArmStrike();
    void Strike(Player& victim);
    void SendHit(Player& victim, HIT_TYPE type, bool sliding, bool power);

    // player_weapon.cpp
    void BeginThrow(float charge);
    void ThrowWeapon(bool fast);
    void PlayerGetWeapon(int itemId);

    // player_hits.cpp
    bool CanBeHit() const;
    void TouchDevice(const Collider& device);
    void TouchBall();
    void TouchWeapon(const Collider& collider);
    void RPCHit(HIT_TYPE type, float hitX, float hitZ, bool sliding, bool power);
    void JumpKickHit(bool critical, FALL sliding);
    void RPCHitSound(HIT_TYPE type);

    // player_falls.cpp
    void Stagger(bool power);
    void KnockDown(FALL fall, bool byDevice = false);
    void BeginStagger();
    void BeginFall();
    Task SlidingTime();
    void StartFlyBack(Task flight);
    Task FlyBack(Vec3 velocity);
    Task GoalKeeperPunch(float speedFactor);
    Task JumpKickCrtical();
    Task TornadoHitRoutine(Vec3 dir);
    void WearOffInvincibility();
    void GrantInvincibility(float seconds);

    // player_gauge.cpp
    void RefillGauge();
    bool Pay(int points);
    bool UseSkill(SKILL skill);
    void DashCountCharge(bool tackle);

    // player_buffs.cpp
    void PickUpBuff(int itemId);
    void PunchBuffEnd();
    void RunBuffs();
    void ShowBuffIcon(BUFF_TYPE type, bool shown) const;

    // player_air_skills.cpp
    void BeginAirAttack();
    void EndAirSkill();
    Task JumpKick();
    Task IronFly();
    void JumpKickExplosion();
    Task Tornado();
    void BlowTornado();
    void EndIdleBackFlip();
    void BeginAirDash();
    Task JumpDashAction(Vec3 runUp);
    Task Levitation();
    void TubeAnimation(bool on);

    // player_skills.cpp
    bool IsOwnOpponent(const Player& other) const;
    bool DoubleJump();
    Task StepOver();
    void FatherForce();
    bool Dodge();
    Task WaitGravity();
    bool Shield();
    void SkillEffect();

    // player_stoppage.cpp
    Task Celebration();
    void FinishCelebration();
    void StandUp();
    void TakeKickOffSpot(bool kicksOff);
    void EndCelebration();
    Task StartWhistle();

    player_state::Identity _identity;
    player_state::Parts _parts;
    player_state::Widgets _widgets;
    player_state::Intent _intent;
    player_state::Action _action;
    player_state::Motion _motion;
    player_state::Air _air;
    player_state::CoolDowns _coolDowns;
    player_state::Gauge _gauge;
    player_state::Kick _kick;
    player_state::Hurt _hurt;
    player_state::Stoppage _stoppage;
    PlayerStats _stats;
    Buffs _buffs;
    RegionTracker _region;
    Ref<brimbo::Weapon> _weapon;
};

}  // namespace brimbo
