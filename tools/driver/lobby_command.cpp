#include <nlohmann/json.hpp>

#include "commands.h"
#include "engine/os/screen.h"
#include "figures.h"
#include "scenario/front_end.h"
#include "scenario/memory_use.h"
#include "scenario/user.h"
#include "server/backend/catalog.h"

namespace brimbo {
namespace {

constexpr int FRAMES_ON_A_SCREEN = 120;

Account Collector() {
    Account account = Account::Veteran();
    account.skins.clear();
    for (const auto& skin : server::Catalog::Shipped().skins) account.skins.push_back({skin.itemId, 1, 0});
    return account;
}

/// No other frames are drawn, so the first of these pays for whatever is new to the picture.
Json TimeFrames(int count) {
    FrameTimes times;
    Screen::Drawing(true);
    for (int frame = 0; frame < count; ++frame) times.RunFrame();
    Screen::Drawing(false);
    return ToJson(times);
}

}  // namespace

int LobbyCommand::Run() const {
    FrontEnd game({.display = Display::OFFSCREEN});
    allSkins ? game.EnterAs(Collector()) : game.EnterAsNewPlayer();
    Json line = TimeFrames(frames);
    for (const std::string screen : {"Play", "Shop", "Skins", "Staff", "Celebrations", "Help"}) {
        Press("HUD/" + screen);
        line["screens"][screen] = TimeFrames(FRAMES_ON_A_SCREEN);
        User::PressBack();
        Settle();
    }
    line["peak_mb"] = Rounded(PeakMegabytes());
    Print(line);
    return EXIT_SUCCESS;
}

}  // namespace brimbo
