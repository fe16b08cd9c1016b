// A character's fields, gathered by concern. Only Player uses these.
#pragma once

#include <optional>
#include <string>

#include "base/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"
#include "match/match_types.h"
#include "match/player/skill.h"

namespace brimbo {

class Animator;
class CharacterController;
class Image;
class Label;
class MoveRegion;
class NetworkObject;
class NicknameUI;
class PlayerFloorUI;
class SceneObject;
struct Skin_Data;

namespace player_state {

struct Identity {
    int _playerID = 0;  ///< The id of its network object.
    TEAM_TYPE _team = TEAM_TYPE::HOME;
    PLAYER_TYPE _playerType = PLAYER_TYPE::USER;
    bool _main = false;
    int _level = 0;
    int _aiGrade = 1;
    int _hp = 10;
    int _goalCount = 0;
    std::string _nickname;
    std::string _skinID;
    SKILL _skill = SKILL::NONE;
    const Skin_Data* _data = nullptr;
    Ref<MoveRegion> _resetRegion;  ///< Where it lines up.
};

struct Parts {
    Ref<NetworkObject> _view;
    Ref<CharacterController> _controller;
    Ref<SceneObject> _ballPos;
    // One of these triggers is armed for the length of an attack.
    Ref<SceneObject> _fist;
    Ref<SceneObject> _slide;
    Ref<SceneObject> _boot;

    // The body is made from the skin.
    Ref<SceneObject> _body;
    Ref<Animator> _ani;
    Ref<Animator> _tubeAni;
    Ref<SceneObject> _jumpShootPos;
};

struct Widgets {
    Ref<PlayerFloorUI> _playerFloorUI;
    Ref<NicknameUI> _nicknameUI;
    Ref<SceneObject> _dashEffect;
    Ref<SceneObject> _dustEffect;
    Ref<Image> _dashBar;
    Ref<Label> _dashGuageCount;
    Ref<SceneObject> _passIcon;
    Ref<SceneObject> _emojiParent;
    Ref<SceneObject> _emojiArrow;
};

struct Action {
    PLAYER_STATUS _status = PLAYER_STATUS::IDLE;
    bool _stopStatus = false;  ///< Locked: only a knock-down or a celebration can change the status.
    bool _control = true;      ///< It obeys the stick.
    bool _gravity = true;
    bool _throw = false;       ///< A weapon is about to leave the hand.
    float _animTimer = 0;      ///< Seconds in the current action.
    int _attackCount = 0;      ///< Punches and swings so far.
    Ref<SceneObject> _effect;  ///< Shown until the status changes.
};

/// What the pad or the AI wants.
struct Intent {
    bool _aButtonClick = false;
    bool _xButtonClick = false;
    bool _passRequest = false;
    Vec3 _targetPos;
};

struct Motion {
    Vec3 _moveDir;  ///< The velocity of the last step, on the ground plane.
    Vec3 _lastPos;
    float _moveDistance = 0;
    bool _dash = false;
    float _dashTimer = 0;             ///< What is left of the dash, and after it of its cool-down.
    float _punchDashTimer = 0;        ///< What is left of a punch's lunge.
    std::optional<float> _remoteYaw;  ///< The facing that a copy is turning to.
};

struct Air {
    Vec3 _jumpDir;  ///< The vertical velocity.
    bool _jump = false;
    bool _jumpAction = false;    ///< A jump awaits its landing, which starts the cool-down.
    bool _jumpShoot = false;     ///< The jump began with the ball.
    bool _jumpDash = false;      ///< The one air action of this jump is used.
    bool _jumpKickDash = false;  ///< This jump kick is paid for, and lunges.
};

/// Seconds until each action is ready again.
struct CoolDowns {
    float _jumpTimer = 0;
    float _tackleTimer = 0;
    float _punchTimer = 0;
    float _jumpKickTimer = 0;
};

struct Gauge {
    int _dashCount = 0;
    int _skillCost = 0;
    float _dashCountTimer = 0;  ///< Seconds since the last refill.
};

struct Kick {
    float _shootPower = 0;     ///< The speed of the last shot, or the charge of the last throw.
    Vec3 _shootDir;            ///< The velocity that the ball gets when the clip's foot meets it.
    float _ballKeepTimer = 0;  ///< Seconds with the ball, up to a full charge.
};

struct Hurt {
    FALL _slidingPos = FALL::FORWARD;
    bool _critical = false;  ///< Flying until a wall stops it, with no timed recovery.
    bool _punchHit = false;  ///< Felled by a keeper's device.
    bool _powerHit = true;   ///< The stagger is a long one.
    float _invincibility = 0;
    TaskHandle _flyBack;
};

/// From a goal to the next whistle.
struct Stoppage {
    bool _skip = false;
    float _skipTime = 10;  ///< When an AI opponent tires of celebrating.
    TaskHandle _celebration;
    TaskHandle _whistle;
};

}  // namespace player_state
}  // namespace brimbo
