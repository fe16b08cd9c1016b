/*
 * Colours the marker under a character and grows the arrow of a shot while it is charged. SetArrow
 * adds to the gathered lift and speed on every call, so it must be called once a frame, and a call
 * with false clears both for the next charge. SetArrow and SetFloor do nothing on a marker that is
 * not the local human's, whereas LookAtArrow has no such check.
 */
#include "match/player/player_floor_ui.h"

#include <algorithm>

#include "engine/render/model_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "match/flow/object_manager.h"
#include "match/player/player.h"

namespace brimbo {
namespace {

/// The texture offset at which the arrow is full.
constexpr float FULL_ARROW_OFFSET = 0.22f;
/// The arrow's length, against its model's, at no charge and at full charge.
constexpr float SHORTEST_ARROW = 0.7f;
constexpr float LONGEST_ARROW = 1.4f;

}  // namespace

void PlayerFloorUI::Describe(Schema& schema) {
    schema.Field("ring", &PlayerFloorUI::_directRnd)
        .Field("pointer", &PlayerFloorUI::_arrowRnd)
        .Field("shotArrow", &PlayerFloorUI::_shootRnd);
}

void PlayerFloorUI::OnCreate() {
    _player = Object().GetInParent<Player>();
}

void PlayerFloorUI::OnStart() {
    Object().SetActive(_player->OnLocalSide());
    SetFloor();
}

bool PlayerFloorUI::IsLocalHumans() const {
    return _player && _player == ObjectManager::GetPlayer();
}

void PlayerFloorUI::SetArrow(bool set, float power) {
    if (!IsLocalHumans()) return;
    SceneObject& arrow = _shootRnd->Object();
    arrow.SetActive(set);
    if (!set) {
        _angle = _power = 0;
        return;
    }
    const ShotBands& bands = _player->Stats()._shots;
    // The band is looked up afresh from the charge so far. A charge that passes into another band
    // keeps what it has gathered and goes on at the new band's rates.
    const ShotBand& band = bands.Band(bands.PowerOf(power));
    _power += band._arrowSpeed * Time::Delta();
    _angle += band._lift * Time::Delta();

    const float charged = power / bands._shootMax._time;
    // At half charge the offset is 0.5 and the length 1.05; at full charge the offset would be 0
    // but is held at 0.22.
    _shootRnd->Look().offset = {1, std::max(1 - charged, FULL_ARROW_OFFSET)};
    arrow.LocalScale({1, 1, Lerp(SHORTEST_ARROW, LONGEST_ARROW, charged)});
    // The lift replaces the height of the forward vector before normalizing, so it tilts the aim
    // without changing how far away the target lies.
    const Vec3 aim = Normalized(WithY(_player->Object().Forward() * SHOOT_FORWARD, _angle));
    LookAtArrow(arrow.Position() + aim * _power);
}

void PlayerFloorUI::LookAtArrow(Vec3 target) {
    _shootRnd->Object().LookAt(target);
}

void PlayerFloorUI::SetFloor() {
    if (!IsLocalHumans()) return;
    static const Color POSSESSION = Palette::Get("go");
    const Player* partner = ObjectManager::GetPlayer(_player);
    const bool ours = partner && (_player->HoldsBall() || partner->HoldsBall());
    _directRnd->Look().color = _arrowRnd->Look().color = ours ? POSSESSION : Color();
}

}  // namespace brimbo
