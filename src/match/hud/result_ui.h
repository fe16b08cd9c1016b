#pragma once

#include "engine/scene/component.h"
#include "match/flow/play_manager.h"
#include "online/rooms/room_client.h"

namespace brimbo {

/// The screen at the end of a match.
class ResultUI : public Component {
public:
    bool RewardSuccess() const { return false; }
    void OK() {}

private:
    void OnShow() override {
        PlayManager::PlayStatus(PLAY_STATUS::RESULT);
        RoomClient::Disconnect();
    }
};

}  // namespace brimbo
