// Matches replay exactly, so they are first played unseen, and only the best seconds of the best one are drawn.
#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "base/log.h"
#include "commands.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "match/ball/ball.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/flow/score.h"
#include "match/player/player.h"
#include "scenario/match/match_observer.h"
#include "scenario/match/match_venue.h"
#include "scenario/match/pad_bot.h"

namespace brimbo {
namespace {

constexpr int FRAMES_BEFORE_GOAL = 270;
constexpr int FRAMES_AFTER_GOAL = 90;
constexpr int FRAMES_PER_PICTURE = 3;
/// An action looks its best a moment after it has begun.
constexpr int FRAMES_TO_UNFOLD = 5;
/// How far from the local human something can be and still be well inside the picture.
constexpr float IN_VIEW = 11;
constexpr float ELBOW_ROOM = 2.5f;

struct Highlight {
    uint64_t seed = 0;
    int firstFrame = 0;
    int liveliestFrame = 0;
    float stir = 0;
};

bool IsInView(Vec3 position) {
    return Distance(position, ObjectManager::GetPlayer()->Position()) < IN_VIEW;
}

/// Figures in a heap hide each other.
bool IsHuddled(const Player& player) {
    return std::ranges::any_of(ObjectManager::GetPlayerList(), [&](const Player* other) {
        return other != &player && Distance(other->Position(), player.Position()) < ELBOW_ROOM;
    });
}

float StirOf(const Player& player) {
    using enum PLAYER_STATUS;
    if (!IsInView(player.Position()) || IsHuddled(player)) return 0;
    if (player.Status() == JUMP_KICK || player.Status() == JUMP_SHOOT) return 8;
    const bool acts = player.Dash() || (player.Status() != IDLE && player.Status() != MOVE);
    return acts ? 3 : 1;
}

/// How much there is to see in this frame.
float Stir() {
    const Ball& ball = *ObjectManager::GetBall();
    if (!IsPlayOn() || !IsInView(ball.Position())) return 0;
    const bool ablaze = ball.ImpactTimer() > 0 && ball.Power() >= BALL_POWER::FAST;
    float stir = ablaze ? 8 : 0;
    for (const Player* player : ObjectManager::GetPlayerList()) stir += StirOf(*player);
    return stir;
}

/// Has a bot play that seed's match for as long as `watch`, which gets each frame's number, returns true.
void Play(MatchVenue& venue, uint64_t seed, const std::function<bool(int frame)>& watch) {
    venue.KickOff(MatchSetup::ForSeed(seed));
    PadBot bot(seed);
    for (int frame = 0; watch(frame); ++frame) {
        bot.Play();
        World::Step();
    }
}

Highlight LeadUp(uint64_t seed, const std::vector<float>& stirs) {
    const auto first = stirs.end() - FRAMES_BEFORE_GOAL;
    return {seed, static_cast<int>(first - stirs.begin()),
            static_cast<int>(std::max_element(first, stirs.end()) - stirs.begin()),
            std::accumulate(first, stirs.end(), 0.0f)};
}

bool HumanHasScored() {
    const Player& human = *ObjectManager::GetPlayer();
    return ObjectManager::GetBall()->ShootID() == human.PlayerID() && human.Status() == PLAYER_STATUS::CELEBRATION;
}

/// Adds the lead-up to each of the human's goals.
void Scout(MatchVenue& venue, uint64_t seed, std::vector<Highlight>& found) {
    std::vector<float> stirs;
    int goals = 0;
    Play(venue, seed, [&](int frame) {
        stirs.push_back(Stir());
        const bool scored = std::exchange(goals, Score::OfRoom().home) != Score::OfRoom().home;
        if (scored && frame > FRAMES_BEFORE_GOAL && HumanHasScored()) found.push_back(LeadUp(seed, stirs));
        return !PlayManager::GetGameOver();
    });
}

void Film(MatchVenue& venue, const Highlight& highlight, const std::filesystem::path& folder) {
    Play(venue, highlight.seed, [&](int frame) {
        const int filmed = frame - highlight.firstFrame;
        if (filmed >= 0 && filmed % FRAMES_PER_PICTURE == 0)
            Renderer::SaveScreenshot(folder / fmt::format("frame{:03}.png", filmed));
        if (frame == highlight.liveliestFrame + FRAMES_TO_UNFOLD) Renderer::SaveScreenshot(folder / "still.png");
        return filmed < FRAMES_BEFORE_GOAL + FRAMES_AFTER_GOAL;
    });
}

}  // namespace

int HighlightCommand::Run() const {
    MatchVenue venue({.display = Display::OFFSCREEN});
    std::vector<Highlight> found;
    for (int match = 0; match < count; ++match) Scout(venue, seed + match, found);
    if (found.empty()) {
        Log::Error("the bot scored no goal");
        return EXIT_FAILURE;
    }
    const Highlight best = std::ranges::max(found, {}, &Highlight::stir);
    fmt::print("seed {}, from frame {}\n", best.seed, best.firstFrame);
    std::filesystem::create_directories(folder);
    Film(venue, best, folder);
    return EXIT_SUCCESS;
}

}  // namespace brimbo
