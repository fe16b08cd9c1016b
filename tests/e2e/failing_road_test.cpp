// Each request of a new player's road fails in turn, or is carried out and its answer lost. They must end up with all
// that they have when nothing goes wrong.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "base/data_node.h"
#include "e2e/new_player_road.h"
#include "foundation/profile/user_manager.h"
#include "match/hud/match_outcome.h"
#include "scenario/child_process.h"
#include "server/store/gifts.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

/// The requests are dealt out over this many tests, which can run side by side.
constexpr int HANDS = 6;

struct Walk {
    std::vector<std::string> requests;
    Json possessions;
    std::vector<size_t> stageEnds;  ///< The number of requests by the end of each stage.
    int videoCoins = 0;             ///< What the video after a lost match pays.
};

Json Possessions(TestServer& server) {
    const std::string& player = ServerManager::UserID();
    Json all = {{"wallet", {server.Wallet(player).coins, server.Wallet(player).gems}},
                {"shown", {UserManager::GetCoin(COIN_TYPE::DEFAULT), UserManager::GetCoin(COIN_TYPE::SPECIAL)}}};
    for (const auto& [key, value] : server.UserData(player)) all["profile"][key] = value;
    all["profile"]["etc"] = Json::parse(server.UserData(player)["etc"]);
    all["profile"]["etc"].erase("session_code");  // the time of the sign-in
    server.Desk().Database().Transact([&](server::Transaction& db) {
        all["accounts"] = AllPlayers(db).size();
        all["name"] = ReadDisplayName(db, player);
        all["mail"] = ReadMail(db, player).size();
        for (const server::OwnedSkin& skin : ReadSkins(db, player)) all["skins"][skin.id] = {skin.level, skin.cards};
    });
    return all;
}

/// Does something to the request of that number; 1 is the first.
using Mishap = void (TestServer::*)(int nth);

/// One life of the game, in a process of its own, on the game's and the server's files in `folder`: with those
/// mishaps, it walks the road as told and writes down what came of it. False when it met a fault.
bool Live(const std::filesystem::path& folder, const std::function<void(TestServer&)>& mishaps, Walking walking) {
    ChildProcess player([&] {
        Log::Threshold(Log::Level::ERROR);
        int faults = 0;
        const Log::Listener counter([&](Log::Level level, std::string_view) { faults += level == Log::Level::FAULT; });
        SandboxOptions device = NewPlayerDevice();
        device.home = folder / "game";
        FrontEnd game(device, folder / "server");
        mishaps(game.server);
        Json walk;
        walking.ended = [&](STAGE) { walk["stageEnds"].push_back(game.server.Calls().size()); };
        try {
            WalkNewPlayerRoad(game, walking);
            walk["possessions"] = Possessions(game.server);
            walk["videoCoins"] = MatchOutcome{0, 1}.Reward(UserManager::_matchFee);
        } catch (const Quit& quit) {
            walk["quit"] = {
                {"stage", quit.stage}, {"deeds", quit.deeds}, {"unbanked", quit.unbanked}, {"goOn", quit.GoOn()}};
        }
        walk["requests"] = game.server.Calls();
        File::Write(folder / "walk.json", walk.dump());
        return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    });
    return player.Wait() == EXIT_SUCCESS;
}

Json LastLife(const std::filesystem::path& folder) {
    return Json::parse(File::Read(folder / "walk.json").value());
}

/// With that befalling those requests. Nothing when the player did not get through.
std::optional<Walk> WalkWith(const std::vector<int>& requests, Mishap mishap = &TestServer::FailRequest) {
    const TemporaryFolder folder;
    const auto mishaps = [&](TestServer& server) {
        for (const int request : requests) (server.*mishap)(request);
    };
    if (!Live(folder.Path(), mishaps, {})) return std::nullopt;
    const Json walk = LastLife(folder.Path());
    return Walk{walk["requests"], walk["possessions"], walk["stageEnds"], walk.value("videoCoins", 0)};
}

/// Where a player who quit goes on. After a lost answer, from the next stage: the road loses them only at the last
/// request of a stage that changes anything. After a request that never reached the server, with the deed that failed,
/// in the stage where it did; or again from the sign-up, which asks only for what is left.
Walking GoingOn(const Json& quit, Mishap mishap) {
    if (mishap == &TestServer::LoseAnswer) return {.from = quit["goOn"], .again = true};
    const STAGE stage = quit["stage"];
    if (stage == STAGE::SIGN_UP) return {.from = stage, .again = true};
    return {.from = stage, .deedsDone = quit["deeds"], .resumes = true, .unbanked = quit["unbanked"], .again = true};
}

/// The mishap befalls that request, and the player quits at the failure, starts the game again on the same files, and
/// goes on with the road. Nothing when they did not get through, or saw no failure.
std::optional<Walk> WalkQuittingAt(int request, Mishap mishap) {
    const TemporaryFolder folder;
    const auto befall = [&](TestServer& server) { (server.*mishap)(request); };
    if (!Live(folder.Path(), befall, {.quitAtFailure = true})) return std::nullopt;
    const Json first = LastLife(folder.Path());
    // Some requests fail without a word, for the game can do without them: then the road went on to its end.
    if (!first.contains("quit")) return Walk{first["requests"], first["possessions"], {}};
    if (!Live(
            folder.Path(), [](TestServer&) {}, GoingOn(first["quit"], mishap)))
        return std::nullopt;
    const Json second = LastLife(folder.Path());
    std::vector<std::string> requests = first["requests"];
    std::ranges::copy(second["requests"].get<std::vector<std::string>>(), std::back_inserter(requests));
    return Walk{requests, second["possessions"], {}};
}

void ExpectSameEnd(const Walk& smooth, const std::optional<Walk>& walk) {
    if (!walk) FAIL() << "the player did not get through";
    EXPECT_GE(walk->requests.size(), smooth.requests.size());
    EXPECT_EQ(Json::diff(smooth.possessions, walk->possessions).dump(), "[]") << smooth.possessions.dump();
}

/// What befalls the request: it never reaches the server, or the server carries it out and its answer is lost, where a
/// retry could pay twice. The player presses OK on every popup, and does again what offered no retry.
enum class MISHAP { FAILED, LOST };

Mishap Befalling(MISHAP mishap) {
    return mishap == MISHAP::FAILED ? &TestServer::FailRequest : &TestServer::LoseAnswer;
}

/// A request, and which of the requests are dealt to this test.
using Dealt = std::tuple<MISHAP, int>;

std::string NameOf(const testing::TestParamInfo<Dealt>& info) {
    const auto [mishap, hand] = info.param;
    return fmt::format("{}{}", mishap == MISHAP::FAILED ? "Failed" : "Lost", hand);
}

using BrokenRoad = testing::TestWithParam<Dealt>;

TEST_P(BrokenRoad, EndsTheSameWhicheverRequestFailsOrLosesItsAnswer) {
    const auto [mishap, hand] = GetParam();
    const Walk smooth = WalkWith({}).value();
    for (int request = 1 + hand; request <= std::ssize(smooth.requests); request += HANDS) {
        SCOPED_TRACE(fmt::format("request {}, {}", request, smooth.requests[request - 1]));
        ExpectSameEnd(smooth, WalkWith({request}, Befalling(mishap)));
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, BrokenRoad,
                         testing::Combine(testing::Values(MISHAP::FAILED, MISHAP::LOST), testing::Range(0, HANDS)),
                         NameOf);

/// Whether the request is the save of a lost match's result, which comes before its video: a player who quits there
/// has watched none.
bool BeforeItsVideo(const Walk& smooth, int request) {
    const auto begin = smooth.requests.begin() + smooth.stageEnds.at(static_cast<int>(STAGE::SECOND_MATCH) - 1);
    const auto fee = std::find(begin, smooth.requests.end(), "SubtractCurrency");
    return request == fee - smooth.requests.begin() + 2;
}

/// All ends the same but for what the video pays, and the game shows what the server has.
void ExpectNoVideo(const Walk& smooth, const std::optional<Walk>& walk) {
    if (!walk) FAIL() << "the player did not get through";
    const std::regex coins("/(wallet|shown)/0");
    for (const Json& change : Json::diff(smooth.possessions, walk->possessions)) {
        EXPECT_TRUE(std::regex_match(change["path"].get<std::string>(), coins)) << change.dump();
    }
    EXPECT_EQ(walk->possessions["wallet"], walk->possessions["shown"]);
    EXPECT_EQ(walk->possessions["wallet"][0].get<int>() + smooth.videoCoins, smooth.possessions["wallet"][0]);
}

// A request never reaches the server, and the player quits at the failure instead of pressing OK. They start again and
// do what failed and what came after it: every request of the road. A match's result and what it pays, sent again at
// the start from the outbox, count once; a match that the player quit at its result is over for them.
using QuitAtAFailure = testing::TestWithParam<int>;

TEST_P(QuitAtAFailure, EndsTheSameWhicheverRequestItWas) {
    const Walk smooth = WalkWith({}).value();
    ASSERT_GT(smooth.videoCoins, 0);
    for (int request = 1 + GetParam(); request <= std::ssize(smooth.requests); request += HANDS) {
        SCOPED_TRACE(fmt::format("request {}, {}", request, smooth.requests[request - 1]));
        const std::optional<Walk> walk = WalkQuittingAt(request, &TestServer::FailRequest);
        BeforeItsVideo(smooth, request) ? ExpectNoVideo(smooth, walk) : ExpectSameEnd(smooth, walk);
    }
}

INSTANTIATE_TEST_SUITE_P(Hand, QuitAtAFailure, testing::Range(0, HANDS));

// The player quits instead of pressing OK, at the requests where that matters: each kind once, in the last step of a
// stage that changes anything, as a player who starts again in the lobby goes on with the next stage.
struct QuitPoint {
    STAGE stage;
    const char* call;  ///< Its last request in that stage is the one whose answer is lost.
};

void PrintTo(const QuitPoint& point, std::ostream* out) {
    *out << "stage " << static_cast<int>(point.stage) << ", " << point.call;
}

constexpr QuitPoint QUIT_POINTS[] = {
    {STAGE::SIGN_UP, "SignInWithCustomId"},
    {STAGE::MAIL, "maker"},
    {STAGE::MAIL, "AddCurrency"},
    {STAGE::COUPON, "maker"},
    {STAGE::COUPON, "RunFunction/addSkin2"},
    {STAGE::STAFF, "UpdateUserData"},
    {STAGE::CELEBRATIONS, "UpdateUserData"},
    {STAGE::SIGN_UP, "SetDisplayName"},
    {STAGE::NICKNAME, "SetDisplayName"},
};

int LastRequest(const Walk& smooth, const QuitPoint& point) {
    const int stage = static_cast<int>(point.stage);
    const size_t begin = stage == 0 ? 0 : smooth.stageEnds.at(stage - 1);
    for (size_t request = smooth.stageEnds.at(stage); request > begin; --request) {
        if (smooth.requests[request - 1] == point.call) return static_cast<int>(request);
    }
    throw std::logic_error("that stage makes no such request");
}

using QuittingRoad = testing::TestWithParam<QuitPoint>;

TEST_P(QuittingRoad, EndsTheSameWhenThePlayerQuitsAtALostAnswer) {
    const Walk smooth = WalkWith({}).value();
    const int request = LastRequest(smooth, GetParam());
    SCOPED_TRACE(fmt::format("request {}", request));
    ExpectSameEnd(smooth, WalkQuittingAt(request, &TestServer::LoseAnswer));
}

INSTANTIATE_TEST_SUITE_P(Stage, QuittingRoad, testing::ValuesIn(QUIT_POINTS));

TEST(RoughRoad, EndsTheSameWhenEveryOtherRequestFails) {
    const Walk smooth = WalkWith({}).value();
    std::vector<int> failing(smooth.requests.size());
    for (int request = 0; request < std::ssize(failing); ++request) failing[request] = 1 + 2 * request;
    ExpectSameEnd(smooth, WalkWith(failing));
}

}  // namespace
}  // namespace brimbo
