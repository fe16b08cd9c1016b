/*
 * Plays whole matches between bots, each set up from a seed, and checks what they report and what
 * they leave in the scene. Each test keeps one venue for all its matches, so anything that one
 * match passes on to the next can show up as a different hash or object count.
 */
#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "scenario/match/match_statistics.h"

namespace brimbo {
namespace {

uint64_t HashOf(MatchVenue& venue, uint64_t seed) {
    return PlayBotMatch(venue, MatchSetup::ForSeed(seed)).facts.stateHash;
}

// Counts the given objects and all their descendants: a root with two childless children makes 3.
size_t CountObjects(const std::vector<SceneObject*>& objects) {
    size_t count = objects.size();
    for (const SceneObject* object : objects) count += CountObjects(object->Children());
    return count;
}

// One round of the skins. `brimbo-drive match --count 200 --statistics` is the long form.
TEST(WholeMatches, EndCleanlyWithAFairNumberOfGoals) {
    MatchVenue venue;
    MatchStatistics statistics;
    for (uint64_t seed = 1; seed <= 18; ++seed) {
        const MatchReport report = PlayBotMatch(venue, MatchSetup::ForSeed(seed));
        EXPECT_THAT(report.errors, testing::IsEmpty()) << "seed " << seed;
        statistics.Add(report);
    }
    // Over 18 matches this allows between 54 and 144 goals.
    EXPECT_THAT(statistics.PerMatch(statistics.goals), testing::AllOf(testing::Ge(3), testing::Le(8)));
}

TEST(WholeMatches, OneSeedIsOneMatchWhateverCameBefore) {
    MatchVenue venue;
    const uint64_t first = HashOf(venue, 5);
    // A hash that ignored the match would pass the repeat below, so another seed has to give
    // another value.
    EXPECT_NE(HashOf(venue, 6), first);
    EXPECT_EQ(HashOf(venue, 5), first);
}

TEST(WholeMatches, LeaveNothingBehind) {
    MatchVenue venue;
    const auto objectsAfterAMatch = [&] {
        HashOf(venue, 5);
        // The count comes after leaving, so that it covers only what outlasts the venue's match.
        venue.Leave();
        return CountObjects(SceneObject::Roots());
    };
    // The first match fills the pools.
    const size_t pooled = objectsAfterAMatch();
    EXPECT_EQ(objectsAfterAMatch(), pooled);
    EXPECT_EQ(venue.Rooms().RoomCount(), 0U);
}

}  // namespace
}  // namespace brimbo
