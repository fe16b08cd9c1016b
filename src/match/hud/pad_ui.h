#pragma once

#include "engine/input/input.h"
#include "match/hud/pad_button_ui.h"

namespace brimbo {

class Group;
class Player;
class TouchStick;

/// Turns the stick and the four buttons into the local human's actions, whichever device they come from.
///
///     button   without the ball              with the ball
///     A        punch, or throw the weapon    shoot          (both charged while held)
///     B        jump                          jump
///     X        tackle; in the air, kick      dash
///     Y        call for the partner's ball
///
/// pad_ui.cpp has the display and the frame's order, pad_ui_buttons.cpp what the buttons do.
class PadUI : public Component {
public:
    /// The width in degrees of the cone in which a throw finds its target by itself.
    static constexpr float ANGLE = 80;

    static void Describe(Schema& schema);

    /// The ball's holder has changed.
    void SetImage();
    /// The first opponent in the cone from `origin` to `target`, and no farther away than that. Null for none.
    static Player* AutoTarget(Vec3 origin, Vec3 target);
    /// Whether an item lies within the local human's reach.
    static bool FindItem();

private:
    using Face = PadButtonUI::Face;

    void OnCreate() override;
    void OnUpdate() override;
    void LoadFaces();
    void ShowCoolDowns(const Player& human, bool canCall);
    void FollowDevice();
    static bool IsGateOpen();
    void Move();

    void WorkA(Player& human);
    void ChargeShot(Player& human);
    void ChargePunch(Player& human);
    void FaceThrowTarget(Player& human);
    Vec3 ThrowPoint(const Player& human) const;
    void ReleaseShot(Player& human);
    void ReleasePunch(Player& human);
    void DropCharges(Player& human);
    void WorkB(Player& human);
    void WorkX(Player& human);
    void WorkY(Player& human, bool canCall);

    Ref<Group> _look;
    Ref<TouchStick> _touchStickControl;
    Ref<Group> _stickLook;
    Ref<SceneObject> _stickHint;  ///< Takes the stick's place for a keyboard or a gamepad.
    Ref<PadButtonUI> _aButtonControl;
    Ref<PadButtonUI> _bButtonControl;
    Ref<PadButtonUI> _xButtonControl;
    Ref<PadButtonUI> _yButtonControl;
    Face _punchSprite, _tackleSprite, _shootSprite, _dashSprite, _passSprite, _jumpSprite, _leviSprite;
    Sprite _itemSprite;  ///< On no button while items are taken by running over them.

    // From the tuning table, in seconds.
    float _maxShoot = 0;
    float _maxPunch = 0;
    float _throwTime = 0;  ///< The charge from which a weapon is thrown rather than swung.
    float _jumpCoolTime = 0;

    float _shootTimer = 0;
    float _punchTimer = 0;
    float _waitTimer = 0;     ///< Seconds until A can be armed again.
    float _requestTimer = 0;  ///< What is left of the call for a pass.
    // A press acts only while its button is armed, and letting go arms it again.
    bool _aButton = true;
    bool _bButton = true;
    bool _xButton = true;
    Ref<Player> _target;
};

}  // namespace brimbo
