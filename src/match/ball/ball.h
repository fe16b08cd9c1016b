#pragma once

#include <optional>

#include "engine/physics/listeners.h"
#include "engine/scene/scene_object.h"
#include "match/ball/glide.h"
#include "match/flow/score.h"
#include "match/match_types.h"
#include "match/pitch/pitch_util.h"
#include "online/rooms/network_view.h"
#include "online/rooms/room_component.h"

namespace brimbo {

class NetworkObject;
class ParticleSystem;
class Player;
class RigidBody;
class TrailRenderer;
struct CallInfo;

/// The match ball. Only the client that owns its network object runs its physics, and ownership follows possession.
/// The same network object carries the calls of the match as a whole: kick-off, goals, burning time and the end.
///
/// ball.cpp has the free ball, ball_possession.cpp holding and kicking it, ball_scoring.cpp goals and burning time,
/// and ball_restarts.cpp the kick-offs and the end.
class Ball : public RoomComponent, public NetworkView, public TriggerListener {
public:
    static constexpr const char* OBJECT_NAME = "SoccerBall";
    static constexpr float RADIUS = 0.5f;
    static inline const Vec3 RESET_POSITION{0, 1, 0};

    static void Describe(Schema& schema);

    Vec3 Position() const { return Object().Position(); }
    MoveRegion* PlayRegion() const { return _region._playRegion; }
    void PlayRegion(MoveRegion* region);
    NetworkObject* View() const { return _view; }
    void View(NetworkObject* view);
    /// The visible ball.
    SceneObject* GetModel() const { return _model; }
    /// False until the first kick-off is called.
    bool IsOnPitch() const { return _onPitch; }

    /// The holder's id; 0 while the ball is free.
    int PlayerID() const { return _playerID; }
    void PlayerID(int id);
    bool IsFree() const { return _playerID == 0; }
    /// Who last kicked, tackled or took the ball; 0 until somebody has.
    int ShootID() const { return _shootID; }
    void ShootID(int id) { _shootID = id; }
    /// The held ball is pressed against a fence, a post or a keeper, which stops its holder too.
    bool ObstacleStop() const { return _obstacleStop; }
    void ObstacleStop(bool stop) { _obstacleStop = stop; }

    /// The band of the last shot.
    BALL_POWER Power() const { return _power; }
    void Power(BALL_POWER power) { _power = power; }
    /// The seconds for which the last shot still hurts and cannot be picked up.
    float ImpactTimer() const { return _impactTimer; }
    void ImpactTimer(float seconds) { _impactTimer = seconds; }
    bool IsShot() const { return _impactTimer > 0; }

    /// Whether it has come to rest on that character's head, as it can when a wall holds it there.
    bool RestsOn(const Player& player) const;

    /// Gives the ball to one of this client's characters. While another client owns the ball this only asks for it,
    /// so keep calling for as long as the ball is in reach.
    void Keeping(int id);
    /// Sets the held ball down a step ahead of the shooter's foot.
    void TeeUp(const Player& shooter);
    /// Shoves the free ball without changing its velocity.
    void Displace(Vec3 offset) { PlaceAt(Position() + offset); }
    /// Frees the ball and sends it off with that impulse.
    void AddForce(Vec3 dir);
    /// A keeper sends the held ball off with that impulse, so that its holder can neither block nor catch it.
    void ClearPast(const Player& holder, Vec3 dir);
    /// The holder's kick, without its sights and sounds. For the owner.
    void Shooting(Vec3 dir);
    /// Character `id` knocks the ball loose. For the owner.
    void Tackle(int id, Vec3 dir);
    void StopVelocity();
    /// Puts the ball back on the centre spot, leaving the characters where they are.
    void FindResetPosition();
    /// A trigger of the ball stays in, or leaves, that collider.
    void TouchObstacle(const Collider& other);
    void LeaveObstacle(const Collider& other);

    /// A goal is pending: it has been scored, and the characters have not yet lined up again.
    bool Goal() const { return _goal; }
    void Goal(bool goal);
    /// The ball is in the net of that side. The owner makes a goal of it, if one can count now.
    void EnterGoal(TEAM_TYPE defender);
    /// The owner calls the kick-off that follows a pending goal.
    void ResetPosition();
    /// Starts burning time for that side. For the master.
    void CallBurningTime(TEAM_TYPE side);

private:
    /// The held ball bobs ahead of its holder's feet.
    struct Dribble {
        float _dribbleDistance = 0;
        float _dribbleMove = 0;
        float _direction = 1;
    };
    /// The other client has taken the ownership while one of our characters holds the ball.
    struct Contest {
        bool _awaitingWord = false;     ///< Its first state will say who has the ball.
        std::optional<Vec3> _owedKick;  ///< Our holder's, which the other client may never carry out.
    };
    /// A goal that is not yet in the room's score. Whoever is master writes it.
    struct UnwrittenGoal {
        TEAM_TYPE scorer;
        int worth;
    };
    struct Scoring {
        bool _counted = false;  ///< The pending goal has been played, so a repeat of its call is ignored.
        int _goalID = 0;        ///< The main character of the side that scored last.
        float _regenTimer = 0;  ///< Seconds since the pending goal.
        GoalRun _run;
        std::optional<UnwrittenGoal> _unwritten;
        TaskHandle _lineUp;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnSerializeNetworkView(NetworkStream& stream) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { TouchObstacle(other); }
    void OnTriggerExit(Collider& other) override { LeaveObstacle(other); }
    void RegisterCalls();
    bool IsLive() const;
    void RunTimers();
    void Simulate();
    void Appear();

    void OnOwnerChanged(NetworkObject& view) override;
    Player* Holder() const;
    void AskForOwnership(float retrySeconds);
    void PlaceAt(Vec3 position);
    void TakeToFeet(const Player& holder);
    void Carry(const Player& holder);
    void DribbleAhead(const Player& holder);
    void NoticeTackle(const Collider& pelvis);
    void RPCBallTackle(int id, float x, float y, float z);
    void RPCShooting(float x, float y, float z, BALL_POWER power, const CallInfo& info);
    Task BreakGlass(Quat kickerRotation);

    void OnRoomPropertiesChanged(const PropertyTable& written) override;
    void OnMasterChanged() override;
    bool CanScore() const;
    void GoalIn(TEAM_TYPE defender, int kickerID);
    void ShowGoal(TEAM_TYPE defender);
    void WriteGoal();
    void RPCBurningTime(float playTime, bool home);
    void RPCBurningEnd(float playTime);

    void RPCGameStart();
    void RPCWhistle();
    void RPCInjuryTime();
    void RPCGameOver(const CallInfo& info);
    void ResetBall();
    Task LineUp();

    Ref<NetworkObject> _view;
    Ref<RigidBody> _rigidbody;
    Ref<Collider> _collider;  ///< The solid sphere, off while the ball is held.
    Ref<Collider> _trigger;   ///< Always on, for tackles, fences and dribbled goals.
    Ref<SceneObject> _model;
    Ref<TrailRenderer> _trail;
    Ref<ParticleSystem> _particle;

    int _playerID = 0;
    int _shootID = 0;
    BALL_POWER _power = BALL_POWER::SLOW;
    float _impactTimer = 0;
    float _requestTimer = 0;  ///< Seconds until ownership may be asked for again.
    bool _onPitch = false;
    bool _goal = false;
    bool _obstacleStop = false;
    bool _reset = false;  ///< Just put back after leaving the pitch: no trail until somebody holds it.
    RegionTracker _region;
    Dribble _dribble;
    Contest _contest;
    Glide _glide;
    Scoring _scoring;
};

/// A further trigger below the ball that feels for fences and posts.
class BallObstacle : public Component, public TriggerListener {
private:
    void OnCreate() override { _ball = Object().GetInParent<Ball>(); }
    void OnTriggerStay(Collider& other) override { _ball->TouchObstacle(other); }
    void OnTriggerExit(Collider& other) override { _ball->LeaveObstacle(other); }

    Ref<Ball> _ball;
};

}  // namespace brimbo
