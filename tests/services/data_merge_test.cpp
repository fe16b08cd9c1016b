#include "services/data_merge.h"

#include <gtest/gtest.h>

namespace brimbo {
namespace {

TEST(MergedValue, KeepsWhatThisGameChangedAndTheOtherGamesRest) {
    struct Case {
        std::optional<std::string> base;
        std::string mine;
        std::optional<std::string> theirs;
        std::string merged;
    };
    const Case cases[] = {
        {"100", "200", "100", "200"},  // only this game changed it
        {"100", "100", "300", "300"},  // only the other did
        {"100", "200", "300", "200"},  // both: this game's is the newer intent
        {std::nullopt, "maid", std::nullopt, "maid"},
        {std::nullopt, "maid", "sonic", "maid"},
        // Members of an object: a flag set here, a count raised there, a list changed on one side only.
        {R"({"share":false,"t_play":3,"celeb_list":[1]})", R"({"share":true,"t_play":3,"celeb_list":[1]})",
         R"({"share":false,"t_play":4,"celeb_list":[1,7]})", R"({"share":true,"t_play":4,"celeb_list":[1,7]})"},
        {R"({"a":1})", R"({"a":1,"b":2})", R"({"a":5})", R"({"a":5,"b":2})"},
        {R"({"a":1})", R"({"a":2})", "not json", R"({"a":2})"},
        {"[1]", "[1,2]", "[1,3]", "[1,2]"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(MergedValue(each.base, each.mine, each.theirs), each.merged) << each.mine;
    }
}

}  // namespace
}  // namespace brimbo
