/*
 * Plays one match with a PadBot at the controls and fills a MatchReport. PlayBotMatch enters the
 * venue and hands over to PlayToTheEnd, where the observer and the photographer look at the
 * current frame before the bot acts and the next frame runs. Errors come from the log, from the
 * observer's incidents and from a last check that the result came up.
 */
#include "scenario/match/bot_match.h"

#include <ctime>

#include "base/log.h"
#include "engine/os/screen.h"
#include "engine/render/renderer.h"
#include "match/ball/ball.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_scene.h"
#include "scenario/match/pad_bot.h"
#include "scenario/measuring.h"

namespace brimbo {
namespace {

constexpr int FRAMES_PER_SECOND = 60;
/// Well beyond a match with injury time.
constexpr int MAX_FRAMES = 600 * FRAMES_PER_SECOND;
constexpr int FRAMES_BETWEEN_SHOTS = 5 * FRAMES_PER_SECOND;
constexpr int FRAMES_FROM_GOAL_TO_SHOT = FRAMES_PER_SECOND / 2;

double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

class Photographer {
public:
    Photographer(std::filesystem::path folder, uint64_t seed) : _folder(std::move(folder)), _seed(seed) {}

    /// Frames before a picture are drawn too, so that trails and effects have built up.
    bool IsAboutToShoot() const { return !_folder.empty() && _framesLeft < FRAMES_FROM_GOAL_TO_SHOT; }

    // Counts down to the next picture. The first comes at frame 59 and the next at 359, unless a
    // goal cuts the wait: a goal at frame 100 sets 30, the same call takes one off, and the
    // picture follows at 129.
    void Watch(int frame) {
        if (_folder.empty()) return;
        const bool goal = ObjectManager::GetBall()->Goal();
        // The exchange stands first so that _goal is updated on every call. Only the frame on
        // which the flag rises restarts the count.
        if (!std::exchange(_goal, goal) && goal) _framesLeft = FRAMES_FROM_GOAL_TO_SHOT;
        if (--_framesLeft > 0) return;
        _framesLeft = FRAMES_BETWEEN_SHOTS;
        Renderer::SaveScreenshot(_folder / fmt::format("seed{}_frame{:05}.png", _seed, frame));
    }

private:
    std::filesystem::path _folder;
    uint64_t _seed;
    int _framesLeft = FRAMES_PER_SECOND;
    bool _goal = false;
};

bool IsRunning() {
    return ObjectManager::GetBall() && !PlayScene::IsResultShown();
}

void PlayToTheEnd(MatchReport& report, const MatchViewing& viewing) {
    PadBot bot(report.setup.seed);
    MatchObserver observer;
    Photographer photographer(viewing.shots, report.setup.seed);
    for (; IsRunning() && report.frames < MAX_FRAMES; ++report.frames) {
        observer.Observe();
        photographer.Watch(report.frames);
        bot.Play();
        // Must precede the frame it applies to. Without viewing.render, only the 29 frames that
        // lead up to a picture are drawn.
        Screen::Drawing(viewing.render || photographer.IsAboutToShoot());
        viewing.render ? report.frameTimes.RunFrame() : RunFinishedFrame();
    }
    Screen::Drawing(false);
    report.facts = observer.Facts();
}

}  // namespace

double MatchReport::GameSeconds() const {
    return static_cast<double>(frames) / FRAMES_PER_SECOND;
}

MatchReport PlayBotMatch(MatchVenue& venue, const MatchSetup& setup, const MatchViewing& viewing) {
    // Comes before the listener and the clocks start, so that winding up an earlier match is not
    // charged to this one.
    venue.Leave();
    MatchReport report{.setup = setup};
    const Log::Listener errors([&](Log::Level level, std::string_view line) {
        if (level >= Log::Level::ERROR) report.errors.emplace_back(line);
    });
    const Stopwatch watch;
    const double processorAtStart = ProcessorSeconds();

    venue.Enter(setup);
    PlayToTheEnd(report, viewing);

    report.wallSeconds = watch.Seconds();
    report.cpuSeconds = ProcessorSeconds() - processorAtStart;
    report.homeGoals = Score::OfRoom().home;
    report.awayGoals = Score::OfRoom().away;
    report.errors.insert(report.errors.end(), report.facts.incidents.begin(), report.facts.incidents.end());
    // The loop also ends at MAX_FRAMES or when there is no ball, so its end alone does not prove a
    // finished match.
    if (!PlayScene::IsResultShown()) report.errors.emplace_back("the match never reached its result");
    return report;
}

}  // namespace brimbo
