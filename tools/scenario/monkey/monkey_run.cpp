#include "scenario/monkey/monkey_run.h"

#include <thread>

#include "engine/os/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "foundation/project_global.h"
#include "match/flow/play_manager.h"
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
/// In a drawn run. Drawing costs far more than all the rest of a frame.
constexpr int FRAMES_TO_A_PICTURE = 10;
/// With failures on, the room service restarts this often, if a match is running.
constexpr int FRAMES_BETWEEN_OUTAGES = 7 * 60 * 60;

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

/// A request lasts up to a second of game time, as on a poor line. After that the game slows down to wait for it.
void PaceAnswers(int& framesWaited) {
    constexpr int PATIENCE = 60;
    framesWaited = AnswersAreDue() ? framesWaited + 1 : 0;
    if (framesWaited > PATIENCE) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

}  // namespace

MonkeyReport MonkeyRun::Play() const {
    FrontEnd game(OptionsFor(*this));
    game.UseLocalRooms();
    if (veteran) game.Create(Account::Veteran());
    game.server.Desk().AddCoupon({.code = Monkey::FAVOURITE_WORD}, {.coins = 500, .gems = 50, .cards = {{"vq", 3}}});
    PlanFailures(game.server, *this);

    MonkeyWatch watch(game.server);
    Monkey monkey(seed);
    monkey.Pressed().ConnectForever([&](const std::string& control) { watch.NotePress(control); });
    Scenes::Load(std::string(ProjectGlobal::LOGOSCENE_NAME));
    int framesWaited = 0;
    for (int frame = 1; frame <= RoundToInt(minutes * 60 / Time::STEP) && watch.Report().errors.empty(); ++frame) {
        if (frame % FRAMES_BETWEEN_VISITS == 0) PayVisit(game.server, frame / FRAMES_BETWEEN_VISITS);
        if (failures > 0 && frame % FRAMES_BETWEEN_OUTAGES == 0 && PlayManager::GameStart()) game.UseLocalRooms();
        PaceAnswers(framesWaited);
        Screen::Drawing(frame % FRAMES_TO_A_PICTURE == 0);
        World::Step();
        // A window would wait for its picture too. Without this the GL driver piles up frames, and their memory.
        if (Screen::Drawing()) Renderer::Finish();
        watch.Look();
    }
    return watch.Report();
}

}  // namespace brimbo
