/*
 * Maps the goal difference of a match to rank points, a coin reward and a headline key.
 */
#include "match/hud/match_outcome.h"

#include "foundation/tables/records.h"

namespace brimbo {
namespace {

constexpr int WIN_POINTS = 100;
constexpr int DRAW_POINTS = 20;
/// The margin that makes a rout.
constexpr int ROUT = 3;

}  // namespace

int MatchOutcome::RankPoints() const {
    return IsWin() ? WIN_POINTS : IsDraw() ? DRAW_POINTS : 0;
}

int MatchOutcome::Reward(const Etc_Data* fee) const {
    // A draw pays the same minimum as a loss, and a null fee row gives 0.
    return !fee ? 0 : IsWin() ? fee->GetIntMax() : fee->GetIntMin();
}

std::string_view MatchOutcome::Headline() const {
    const int lead = my - enemy;
    if (lead == 1) return "result_win_neck";
    if (lead >= ROUT) return "result_win_perfect";
    if (lead > 0) return "result_win_default";
    if (lead == 0) return "result_draw";
    if (lead == -1) return "result_lose_neck";
    if (lead <= -ROUT) return "result_lose_perfect";
    // Only a lead of -2 gets here: 0-2 is complete, 1-3 is default, while 0-3 has already returned
    // perfect.
    return my == 0 ? "result_lose_complete" : "result_lose_default";
}

}  // namespace brimbo
