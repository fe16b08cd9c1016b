#pragma once

#include "engine/physics/listeners.h"
#include "match/player/player.h"

namespace brimbo {

/// A trigger of a character's body. It hands whatever enters it to the character.
class CharacterPart : public Component, public TriggerListener {
public:
    brimbo::Player* Player() const { return _player; }
    void Player(brimbo::Player* player) { _player = player; }

private:
    void OnShow() override {
        if (!_player) _player = Object().GetInParent<brimbo::Player>();
    }
    void OnTriggerEnter(Collider& other) override {
        if (_player) _player->OnPartContact(other);
    }

    Ref<brimbo::Player> _player;
};

}  // namespace brimbo
