/*
 * Adds up match reports and tells where the totals fall short. The constructor enters each
 * expected skill and item with a count of zero, Add raises the counts, and Shortfalls names those
 * still at zero; without the zeros, something that never came up would go unnoticed.
 */
#include "scenario/match/match_statistics.h"

#include <fmt/core.h>

#include "foundation/tables/data_manager.h"
#include "match/player/skill.h"

namespace brimbo {
namespace {

constexpr double FEWEST_GOALS = 3;
constexpr double MOST_GOALS = 8;

}  // namespace

// The tables must be loaded by now, as MatchVenue's constructor does for the skins. A skin added
// later is not asked for.
MatchStatistics::MatchStatistics() {
    for (const std::string& skin : DataManager::GetSkinIDs()) {
        if (SkillOf(skin) != SKILL::NONE) skills[skin] = 0;
    }
    for (const auto& [id, item] : DataManager::GetItemData()) items[item._name] = 0;
}

void MatchStatistics::Add(const MatchReport& report) {
    ++matches;
    errors += static_cast<int>(report.errors.size());
    goals += report.homeGoals + report.awayGoals;
    gameSeconds += report.GameSeconds();
    wallSeconds += report.wallSeconds;
    cpuSeconds += report.cpuSeconds;
    // Throws when the level is outside the four records.
    Record& record = records.at(static_cast<size_t>(report.setup.opponents));
    // The conditional yields the member itself, not a copy, so the increment lands in the record.
    ++(report.homeGoals > report.awayGoals   ? record.won
       : report.homeGoals < report.awayGoals ? record.lost
                                             : record.drawn);

    const MatchFacts& facts = report.facts;
    shots += facts.shots;
    knockDowns += facts.knockDowns;
    turnovers += facts.turnovers;
    playSeconds += facts.playSeconds;
    longestUntouched = std::max(longestUntouched, facts.longestUntouched);
    longestHeld = std::max(longestHeld, facts.longestHeld);
    burningTimes += facts.burningTime;
    injuryTimes += facts.injuryTime;
    // The facts hold sets, so a match adds at most one to each count, however often the skill was
    // played.
    for (const std::string& skin : facts.skillsPlayed) ++skills[skin];
    for (const std::string& item : facts.itemsTaken) ++items[item];
}

std::vector<std::string> MatchStatistics::Shortfalls() const {
    std::vector<std::string> shortfalls;
    const auto require = [&](bool holds, std::string otherwise) {
        if (!holds) shortfalls.push_back(std::move(otherwise));
    };
    require(errors == 0, fmt::format("{} errors", errors));
    // Both ends are allowed: over ten matches 80 goals pass, and 81 are reported as 8.1. With no
    // matches the average is not a number, fails both comparisons and is reported too.
    require(PerMatch(goals) >= FEWEST_GOALS && PerMatch(goals) <= MOST_GOALS,
            fmt::format("{:.1f} goals a match", PerMatch(goals)));
    require(burningTimes > 0, "no burning time");
    require(injuryTimes > 0, "no injury time");
    for (const auto& [skin, count] : skills) require(count > 0, skin + " never played its skill");
    for (const auto& [item, count] : items) require(count > 0, item + " was never taken");
    return shortfalls;
}

}  // namespace brimbo
