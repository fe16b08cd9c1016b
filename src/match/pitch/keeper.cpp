/*
 * Slides the keeper along a sine curve and switches the device's hit volume on and off when its
 * animation clip says so.
 */
#include "match/pitch/keeper.h"

#include <cmath>

#include "engine/scene/schema.h"
#include "engine/scene/time.h"

namespace brimbo {

void KeeperPatrol::Describe(Schema& schema) {
    schema.Field("reach", &KeeperPatrol::_reach).Field("period", &KeeperPatrol::_period);
}

void KeeperPatrol::Stop() {
    _playing = false;
    // Time zero gives a sine of zero, so Place puts the keeper in the middle.
    _time = 0;
    Place();
}

void KeeperPatrol::OnUpdate() {
    if (!_playing) return;
    _time += Time::Delta();
    Place();
}

void KeeperPatrol::Place() {
    Vec3 position = Object().LocalPosition();
    // With reach 3 and period 3, x is 3 after 0.75 seconds, 0 after 1.5 and -3 after 2.25.
    position.x = _reach * std::sin(2 * PI * _time / _period);
    Object().LocalPosition(position);
}

void PunchDevice::Describe(Schema& schema) {
    schema.Field("volume", &PunchDevice::_volume)
        .Action("Strike", &PunchDevice::Strike)
        .Action("Retract", &PunchDevice::Retract);
}

void PunchDevice::Strike() {
    _volume->SetActive(true);
}

void PunchDevice::Retract() {
    _volume->SetActive(false);
}

}  // namespace brimbo
