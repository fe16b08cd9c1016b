#pragma once

#include <filesystem>

#include "scenario/frame_times.h"
#include "scenario/match/match_observer.h"
#include "scenario/match/match_venue.h"

namespace brimbo {

struct MatchViewing {
    /// Draws and times every frame.
    bool render = false;
    /// Where to save a picture every few seconds and at each goal; empty for none.
    std::filesystem::path shots;
};

struct MatchReport {
    MatchSetup setup;
    int homeGoals = 0;
    int awayGoals = 0;
    int frames = 0;  ///< From the line-up to the result screen.
    double wallSeconds = 0;
    double cpuSeconds = 0;
    /// Every error in the log, every incident, and a match that did not end.
    std::vector<std::string> errors;
    MatchFacts facts;
    /// Empty unless rendering.
    FrameTimes frameTimes;

    double GameSeconds() const;
};

/// Plays one whole match, with a PadBot as the human. The result screen is left on show. Viewing it needs a venue
/// with a display, and changes nothing in the play.
MatchReport PlayBotMatch(MatchVenue& venue, const MatchSetup& setup, const MatchViewing& viewing = {});

}  // namespace brimbo
