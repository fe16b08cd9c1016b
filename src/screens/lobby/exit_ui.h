#pragma once

#include "engine/os/device.h"
#include "engine/scene/schema.h"

namespace brimbo {

/// The third button of the "leave the game?" popup.
class ExitUI : public Component {
public:
    static void Describe(Schema& schema) { schema.Action("MoreGame", &ExitUI::MoreGame); }

    void MoreGame() { Device::OpenUrl(Device::Link("more_games")); }
};

}  // namespace brimbo
