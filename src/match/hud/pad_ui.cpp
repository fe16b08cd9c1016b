/*
 * Reads the local human's input once per frame and hands it to the button methods, with the
 * display brought up to date first. OnUpdate() refreshes cooldowns, device look and stick area,
 * then checks the gate; when it is closed the human stands still and no button method runs. When
 * it is open, the four buttons are worked before movement. SetImage() stands apart and depends on
 * being called when possession changes, while charges and arming persist between frames in the
 * members.
 */
#include "match/hud/pad_ui.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "engine/ui/controls/touch_stick.h"
#include "engine/ui/layout/group.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/resources/resource_manager.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/flow/play_scene.h"
#include "match/items/item.h"
#include "match/pitch/cone.h"
#include "match/player/player.h"
#include "match/tuning.h"

namespace brimbo {
namespace {

/// Where a finger takes hold of the stick, in per cent of the window.
const Box STICK_AREA{{0, 0}, {50, 75}};

PadButtonUI::Face LoadFace(std::string_view path, std::string_view caption) {
    return {ResourceManager::LoadSprite(path), caption};
}

}  // namespace

void PadUI::Describe(Schema& schema) {
    schema.Field("look", &PadUI::_look)
        .Field("stick", &PadUI::_touchStickControl)
        .Field("stickLook", &PadUI::_stickLook)
        .Field("stickHint", &PadUI::_stickHint)
        .Field("a", &PadUI::_aButtonControl)
        .Field("b", &PadUI::_bButtonControl)
        .Field("x", &PadUI::_xButtonControl)
        .Field("y", &PadUI::_yButtonControl);
}

void PadUI::OnCreate() {
    LoadFaces();
    // These are the faces for a human without the ball. SetImage() returns early until both a
    // human and a ball exist, so the buttons need them from the start.
    _aButtonControl->Show(_punchSprite);
    _bButtonControl->Show(_jumpSprite);
    _xButtonControl->Show(_tackleSprite);
    _yButtonControl->Show(_passSprite);

    _maxShoot = Tuning("ShootMax")._time;
    _maxPunch = Tuning("Punch")._time;
    _throwTime = Tuning("ThrowItem")._time;
    _jumpCoolTime = Tuning("Jump")._coolTime;
}

void PadUI::LoadFaces() {
    _punchSprite = LoadFace("Raw/UI/ingame_icon_attack", "pad_punch");
    _tackleSprite = LoadFace("Raw/UI/ingame_icon_tackle", "pad_tackle");
    _shootSprite = LoadFace("Raw/UI/ingame_icon_shoot", "pad_shoot");
    _dashSprite = LoadFace("Raw/UI/ingame_icon_run", "pad_dash");
    _passSprite = LoadFace("Raw/UI/ingame_icon_passcall", "pad_pass");
    _jumpSprite = LoadFace("Raw/UI/ingame_icon_jump", "pad_jump");
    _leviSprite = LoadFace("Raw/UI/ingame_icon_skill", "pad_skill");
    _itemSprite = ResourceManager::LoadSprite("Raw/UI/ingame_control_icon_grab");
}

void PadUI::SetImage() {
    const Player* human = ObjectManager::GetPlayer();
    if (!human || !ObjectManager::GetBall()) return;
    const bool hasBall = human->HoldsBall();
    _aButtonControl->Show(hasBall ? _shootSprite : _punchSprite);
    _xButtonControl->Show(hasBall ? _dashSprite : _tackleSprite);
    // The levitation face needs both the ball and the skill; otherwise B shows the jump.
    _bButtonControl->Show(hasBall && human->Skill() == SKILL::LEVITATION ? _leviSprite : _jumpSprite);
}

void PadUI::OnUpdate() {
    Player* human = ObjectManager::GetPlayer();
    // Without a human or a ball, or once the result is shown, the whole frame is skipped,
    // including the cooldown display and the lock-out timer.
    if (!human || !ObjectManager::GetBall() || PlayScene::IsResultShown()) return;
    const Player* partner = ObjectManager::GetPlayer(human);
    const bool canCall = partner && partner->HoldsBall();
    ShowCoolDowns(*human, canCall);
    FollowDevice();
    _look->Alpha(PlayManager::GetGameOver() ? 0 : 1);

    const bool open = IsGateOpen();
    _touchStickControl->ActiveArea(open ? STICK_AREA : Box{});
    // A charge that outlived the line-up would go off by itself at the whistle.
    if (!PlayManager::MoveAvailable()) DropCharges(*human);
    // A popup can close the gate while movement is still available. The charge is then kept but
    // does not grow, and WorkA() takes it up again when the gate opens.
    if (!open) return human->StandStill();

    WorkA(*human);
    WorkB(*human);
    WorkX(*human);
    WorkY(*human, canCall);
    Move();
}

void PadUI::ShowCoolDowns(const Player& human, bool canCall) {
    // Shots and dashes do not wait for the last punch or tackle.
    const bool hasBall = human.HoldsBall();
    // Passing 0 marks the button usable at once, so with the ball A and X show no ring even if
    // their timers still run.
    _aButtonControl->CoolDown(hasBall ? 0 : human.PunchTimer(), human.PunchCoolTime());
    _xButtonControl->CoolDown(hasBall ? 0 : human.TackleTimer(), human.TackleCoolTime());
    _bButtonControl->CoolDown(human.JumpTimer(), _jumpCoolTime);
    _yButtonControl->Usable(canCall);
}

// Keys and gamepads switch the touch controls off, and a touch or a click brings them back. They only fade, so that
// the first touch after a spell on the keys already steers or presses.
void PadUI::FollowDevice() {
    const InputDevice device = Input::ActiveDevice();
    const bool pointing = device == InputDevice::FINGER || device == InputDevice::MOUSE;
    _stickLook->Alpha(pointing ? 1 : 0);
    _stickHint->SetActive(!pointing);
    for (const auto& button : {_aButtonControl, _bButtonControl, _xButtonControl, _yButtonControl}) {
        button->Reveal(pointing);
    }
}

bool PadUI::IsGateOpen() {
    const SceneObject* help = PlayScene::GetHelpUI();
    const bool covered = (help && help->ActiveSelf()) || PopupManager::GetCount() > 0 || PopupManager::IsLoading();
    return !covered && PlayManager::MoveAvailable();
}

void PadUI::Move() {
    const Vec2 keys = Input::KeyAxes();
    // Keys win over the stick. They are normalised so that a diagonal (1, 1) becomes about (0.71,
    // 0.71), no longer than a straight push, and zero is tested first because it has no direction.
    const Vec2 push = keys == Vec2(0) ? Input::Stick() : Normalized(keys);
    ObjectManager::PlayerMove({push.x, 0, push.y});
}

Player* PadUI::AutoTarget(Vec3 origin, Vec3 target) {
    const Cone aim(origin, target, ANGLE);
    for (Player* player : ObjectManager::GetPlayerList()) {
        // List order decides between several opponents in the cone, not their distance.
        if (!player->OnLocalSide() && aim.Contains(player->Position())) return player;
    }
    return nullptr;
}

bool PadUI::FindItem() {
    const Player* human = ObjectManager::GetPlayer();
    return human && std::ranges::any_of(ObjectManager::GetItemList(), [human](const Item* item) {
               return SquaredLength(item->Object().Position() - human->Position()) <= Item::PICK_DIST;
           });
}

}  // namespace brimbo
