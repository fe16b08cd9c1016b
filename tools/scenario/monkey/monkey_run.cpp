#include "scenario/monkey/monkey_run.h"

#include <thread>

#include "engine/os/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "foundation/project_global.h"
#include "scenario/front_end.h"
#include "scenario/monkey/monkey.h"

namespace brimbo {
namespace {

constexpr const char* LOCALES[] = {"en_US", "en_DE", "ko_KR", "ja_JP", "zh_CN", "zh_TW"};
/// More than any run gets through.
constexpr int REQUESTS_A_MINUTE = 300;
constexpr int FRAMES_BETWEEN_VISITS = 4 * 60 * 60;
/// The server's clock races, so that a run sees many shop days and bonus hours.
constexpr int HOURS_BETWEEN_VISITS = 7;
/// While a request is under way. Without it, minutes of the game would pass under the overlay.
constexpr std::chrono::milliseconds WAITING_FRAME{2};

SandboxOptions OptionsFor(const MonkeyRun& run) {
    SandboxOptions options{.display = run.drawn ? Display::OFFSCREEN : Display::NONE, .seed = run.seed};
    options.settings.device.locale = Locale::Parse(LOCALES[run.seed % std::size(LOCALES)]);
    // A button is hidden while its link is not set.
    for (const char* link : {"chat", "more_games", "review", "social", "store"}) {
        options.settings.device.links[link] = "https://example.invalid/";
    }
    return options;
}

void PlanFailures(TestServer& server, const MonkeyRun& run) {
    RandomStream random(run.seed);
    for (int request = 1; request <= RoundToInt(run.minutes * REQUESTS_A_MINUTE); ++request) {
        if (random.Value() < run.failures) server.FailRequest(request);
    }
}

/// The operator keeps the monkey in mail and in money.
void PayVisit(TestServer& server, int visit) {
    const server::Gift gifts[] = {{.coins = 3000}, {.gems = 200}, {.box = "super_box"}, {.cards = {{"nova", 9}}}};
    server.Desk().SendMailToAll(gifts[visit % std::size(gifts)]);
    server.Clock(FrontEnd::START.AddHours(visit * HOURS_BETWEEN_VISITS));
}

}  // namespace

MonkeyReport MonkeyRun::Play() const {
    FrontEnd game(OptionsFor(*this));
    game.UseLocalRooms();
    if (veteran) game.Create(Account::Veteran());
    game.server.Desk().AddCoupon({.code = Monkey::FAVOURITE_WORD}, {.coins = 500, .gems = 50, .cards = {{"vq", 3}}});
    PlanFailures(game.server, *this);
    Screen::Drawing(drawn);

    MonkeyWatch watch(game.server);
    Monkey monkey(seed);
    monkey.Pressed().ConnectForever([&](const std::string& control) { watch.NotePress(control); });
    Scenes::Load(std::string(ProjectGlobal::LOGOSCENE_NAME));
    for (int frame = 1; frame <= RoundToInt(minutes * 60 / Time::STEP) && watch.Report().errors.empty(); ++frame) {
        if (frame % FRAMES_BETWEEN_VISITS == 0) PayVisit(game.server, frame / FRAMES_BETWEEN_VISITS);
        if (AnswersAreDue()) std::this_thread::sleep_for(WAITING_FRAME);
        World::Step();
        watch.Look();
    }
    return watch.Report();
}

}  // namespace brimbo
