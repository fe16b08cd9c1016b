// The server as a client that ignores the rules sees it. What honest clients see is tested with the client.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "base/log.h"
#include "protocol/rooms/room_messages.h"
#include "raw_client.h"
#include "server/rooms/breach_log.h"
#include "server/rooms/local_room_server.h"
#include "server/rooms/room_server_limits.h"

namespace brimbo::server {
namespace {

// Runs a LocalRoomServer and plays clients against it that may send anything, then checks who is
// dropped, what the others still receive and which room a request finds. Tests that need a room in
// play seat a host and a guest through Pair, send messages and read the answers with Take, which
// is also how they let server time go by. Every test makes its own server, so rooms, ids and
// message allowances do not carry over between tests.
constexpr ObjectId BALL = 1;
// The host joins first and is player 1, the guest player 2, and each spawns from its own block of
// ids: HOSTS + 1 is still the host's, so a guest that spawns it is dropped.
constexpr ObjectId HOSTS = 1001;
constexpr ObjectId GUESTS = 2001;

struct Pair {
    // The order of the sends matters: the room must exist before the guest can join it, and
    // creating it first makes the host player 1. The 5 ms that an empty room is kept are what the
    // removal test measures against.
    Pair(LocalRoomServer& server, const std::string& name) : host(server), guest(server) {
        host.Send(msg::CreateRoom{"host", name, {.emptyRoomMilliseconds = 5}});
        guest.Send(msg::JoinRoom{"guest", name});
        host.Send(msg::Spawn{HOSTS});
    }

    RawClient host;
    RawClient guest;
};

TEST(RoomService, DropsAClientThatBreaksTheProtocolAndNoOtherRoomNotices) {
    // Makes a breach that sends `count` messages, each built from its index, so that ids or
    // property names can differ: with 65 objects the ids run from GUESTS to GUESTS + 64. Both
    // lambdas capture by value, as the breach runs long after `repeat` has returned.
    const auto repeat = [](int count, auto make) {
        return [=](RawClient& client) {
            for (int i = 0; i < count; ++i) client.Send(make(i));
        };
    };
    const auto once = [&](msg::FromClient message) { return repeat(1, [=](int) { return message; }); };
    const std::pair<const char*, std::function<void(RawClient&)>> breaches[] = {
        {"garbage",
         [](RawClient& client) {
             client.SendBytes({0xFF, 0xFF});
         }},
        {"an oversized message", [](RawClient& client) { client.SendBytes(Packet(5000)); }},
        {"a second greeting", once(msg::Hello{})},
        {"a second room", once(msg::CreateRoom{})},
        {"a room object from a guest", once(msg::Spawn{GUESTS, true})},
        {"an id from the host's block", once(msg::Spawn{HOSTS + 1})},
        {"an id twice", repeat(2, [](int) { return msg::Spawn{GUESTS}; })},
        {"removing the host's character", once(msg::Despawn{HOSTS})},
        {"too many objects", repeat(65, [](int i) { return msg::Spawn{GUESTS + i}; })},
        {"too many properties", repeat(33,
                                       [](int i) {
                                           return msg::UpdateRoom{.properties = {{std::to_string(i), 0}}};
                                       })},
        {"a flood", repeat(1100, [](int) { return msg::Call{BALL}; })},
    };

    LocalRoomServer server;
    // Sits in another room of the same server through all the breaches, so damage that one of them
    // does beyond its own room shows here.
    Pair bystanders(server, "next door");
    for (const auto& [name, breach] : breaches) {
        SCOPED_TRACE(name);
        // The room is named after the breach, so no two pairs meet on the one server.
        Pair pair(server, name);
        breach(pair.guest);
        EXPECT_TRUE(pair.guest.IsDropped());
        EXPECT_EQ(pair.host.Take<msg::PlayerLeft>().size(), 1u);

        bystanders.host.Send(msg::Call{BALL});
        // Exactly one call each round: Take hands over what arrived and forgets it, or the second
        // round would count two.
        EXPECT_EQ(bystanders.guest.Take<msg::Call>().size(), 1u);
    }
}

TEST(RoomService, DropsAClientThatSkipsAStep) {
    LocalRoomServer server;
    for (const msg::FromClient& first :
         std::vector<msg::FromClient>{msg::JoinRoom{}, msg::Call{BALL}, msg::Hello{999}}) {
        // A bare link, because a RawClient has already greeted by the time a test gets hold of it,
        // and here the first message itself must be the wrong one.
        const auto link = server.Connect();
        link->Send(msg::Encode(first), Delivery::RELIABLE);
        EXPECT_EQ(link->Status(), LinkStatus::CLOSED) << first.index();
    }
}

TEST(RoomService, PutsUpWithABusyClientForAsLongAsItPlays) {
    LocalRoomServer server;
    Pair pair(server, "room");
    // 3600 frames of 1/60 s are a minute of play with one call a frame. That is more than three
    // times the 1100 calls that get a client dropped when they come at once, so the allowance has
    // to refill as time passes.
    for (int frame = 0; frame < 3600; ++frame) {
        pair.guest.Send(msg::Call{BALL});
        pair.guest.Take<msg::Call>(1.0f / 60);
    }
    EXPECT_FALSE(pair.guest.IsDropped());
}

TEST(RoomService, PassesOnStateFromTheOwnerOnly) {
    LocalRoomServer server;
    Pair pair(server, "room");
    const msg::States everything{0, {{BALL}, {HOSTS}, {GUESTS}}};
    pair.guest.Send(everything);
    // The guest owns none of the three, and the host gets no message at all rather than one with
    // an empty list.
    EXPECT_TRUE(pair.host.Take<msg::States>().empty());

    pair.guest.Send(msg::TakeOwnership{BALL});
    // Asking for the host's character changes nothing: the states that follow still pass HOSTS
    // from the host only.
    pair.guest.Send(msg::TakeOwnership{HOSTS});
    pair.guest.Send(everything);
    pair.host.Send(everything);
    // Of the three objects sent by each side, one survives: BALL from player 2, who has just taken
    // it, and HOSTS from player 1. GUESTS was never spawned and passes from neither.
    for (const auto& [client, sender, object] : {std::tuple(&pair.host, 2, BALL), std::tuple(&pair.guest, 1, HOSTS)}) {
        const auto states = client->Take<msg::States>();
        ASSERT_EQ(states.size(), 1u);
        EXPECT_EQ(states[0].first, sender);
        ASSERT_EQ(states[0].second.objects.size(), 1u);
        EXPECT_EQ(states[0].second.objects[0].object, object);
    }
}

TEST(RoomService, LetsAClientStandOutsideARoomForAFewSecondsOnly) {
    LocalRoomServer server;
    Pair seated(server, "room");
    const auto silent = server.Connect();
    const auto slow = server.Connect();
    RawClient refused(server);
    refused.Send(msg::JoinRoom{"seeker", "nowhere"});
    // Taking calls that nobody sent is only a way to let time go by; the result is dropped.
    const auto passes = [&](double seconds) { seated.host.Take<msg::Call>(static_cast<float>(seconds)); };
    const auto open = [](const RoomLink& link) { return link.Status() == LinkStatus::OPEN; };
    const RoomServerLimits limits;

    passes(3);
    slow->Send(msg::Encode(msg::Hello{.gameVersion = "1"}), Delivery::RELIABLE);
    // Stops 0.1 s short of the greeting limit, and the next step ends 0.1 s past it. Each deadline
    // below is bracketed in the same way.
    passes(limits.greetingSeconds - 3.1);
    EXPECT_TRUE(open(*silent) && open(*slow) && !refused.IsDropped());
    passes(0.2f);
    EXPECT_FALSE(open(*silent));
    // Now at seatingSeconds - 0.1. The refused client greeted at the start, and its failed request
    // to join has won it no extra time.
    passes(limits.seatingSeconds - limits.greetingSeconds - 0.2);
    EXPECT_FALSE(refused.IsDropped());
    passes(0.2f);
    EXPECT_TRUE(refused.IsDropped());
    // The slow client greeted at 3 s and its time for a seat runs from there, to seatingSeconds +
    // 3: it is still open at + 2.9 and closed at + 3.1.
    passes(2.8f);
    EXPECT_TRUE(open(*slow));
    passes(0.2f);
    EXPECT_FALSE(open(*slow));
    EXPECT_FALSE(seated.host.IsDropped() || seated.guest.IsDropped());
}

TEST(RoomService, TellsOfAFewDropsASecondAndCountsTheRestIntoTheNextLine) {
    LocalRoomServer server;
    size_t told = 0;
    std::string last;
    const Log::Listener hear([&](Log::Level, std::string_view line) {
        if (line.find("dropping client") == std::string_view::npos) return;
        ++told;
        // Copies the line, since the view need not outlive the listener's call.
        last = line;
    });
    const auto breakers = [&](int count) {
        // A RawClient has greeted already, so one more Hello is a breach and each round gives one
        // drop.
        for (int i = 0; i < count; ++i) RawClient(server).Send(msg::Hello{});
    };
    breakers(100);
    EXPECT_EQ(told, static_cast<size_t>(BreachLog::LINES.burst));
    RawClient(server).Take<msg::Welcome>(1.5f);
    breakers(1);
    EXPECT_EQ(told, static_cast<size_t>(BreachLog::LINES.burst) + 1);
    // Of 100 drops, the burst was told and the rest only counted, so the 80 holds as long as
    // LINES.burst is 20.
    EXPECT_NE(last.find("80 more"), std::string::npos) << last;
}

TEST(RoomService, ChargesAskingForARoomFarMoreThanAMessage) {
    LocalRoomServer server;
    const auto asksAtOnce = [&](int count) {
        RawClient seeker(server);
        for (int i = 0; i < count; ++i) seeker.Send(msg::JoinRandomRoom{"seeker", {}});
        return seeker.IsDropped();
    };
    constexpr RoomServerLimits LIMITS;
    // One request fewer than the burst would pay for, as the seeker's greeting draws on it too.
    // With a burst of 1000 and 100 a request, say, 1000 / 100 - 1 = 9 pass and the tenth drops the
    // client. No time goes by between them, so nothing is refilled.
    const auto allowed = static_cast<int>(LIMITS.messages.burst / LIMITS.roomRequestMessages) - 1;
    EXPECT_FALSE(asksAtOnce(allowed));
    EXPECT_TRUE(asksAtOnce(allowed + 1));
}

// Which room each filter finds, among rooms that differ in one thing each.
TEST(RoomService, ARandomJoinTakesTheOldestRoomThatItsFilterFinds) {
    // Fills in what a case leaves out, so that each room differs from "level one" in one thing.
    // The default keys name "gt" twice, which must do no harm.
    const auto options = [](RoomOptions options) {
        options.maxPlayers = options.maxPlayers == 1 ? 1 : RoomLimits::PLAYERS;
        if (options.properties.Empty()) options.properties = {{"gt", 0}, {"ml", 1}};
        if (options.lobbyKeys.empty()) options.lobbyKeys = {"gt", "ml", "gt"};
        return options;
    };
    const std::pair<const char*, RoomOptions> made[] = {
        {"hidden", options({.visible = false})},
        {"closed", options({.open = false})},
        {"full", options({.maxPlayers = 1})},
        {"gt only", options({.lobbyKeys = {"gt"}})},
        {"short gt", options({.properties = {{"gt", int16_t{0}}, {"ml", 1}}})},
        {"level two", options({.properties = {{"gt", 0}, {"ml", 2}}})},
        {"level one", options({})},
        {"level one too", options({})},
        {"not a number", options({.properties = {{"gt", 0}, {"ml", std::nanf("")}}})},
    };
    LocalRoomServer server;
    // A deque, as its elements stay where they are while it grows; the hosts must also live on to
    // keep their rooms.
    std::deque<RawClient> hosts;
    for (const auto& [name, each] : made) hosts.emplace_back(server).Send(msg::CreateRoom{"host", name, each});

    const auto finds = [&](PropertyTable filter) {
        RawClient seeker(server);
        seeker.Send(msg::JoinRandomRoom{"seeker", std::move(filter)});
        const auto joined = seeker.Take<msg::Joined>();
        return joined.empty() ? std::string("nothing") : joined[0].second.name;
    };
    // The three older rooms are hidden, closed and full, so an empty filter gets the fourth.
    EXPECT_EQ(finds({}), "gt only");
    EXPECT_EQ(finds({{"gt", 0}}), "gt only");
    // "gt only" does not list "ml", "short gt" holds its 0 as an int16_t, which is not the
    // filter's int, and "level two" has another level.
    EXPECT_EQ(finds({{"ml", 1}, {"gt", 0}}), "level one");
    EXPECT_EQ(finds({{"gt", 0}, {"ml", 1}, {"gt", 0}}), "level one");
    EXPECT_EQ(finds({{"ml", 1}}), "short gt");
    EXPECT_EQ(finds({{"gt", int16_t{0}}}), "short gt");
    EXPECT_EQ(finds({{"gt", 0}, {"ml", 2}}), "level two");
    EXPECT_EQ(finds({{"ml", 1.0f}}), "nothing");
    // A NaN equals nothing, not even the NaN that the last room holds.
    EXPECT_EQ(finds({{"ml", std::nanf("")}}), "nothing");
    // Both entries for the one key must match, and no value is 0 and 1 at once.
    EXPECT_EQ(finds({{"gt", 0}, {"gt", 1}}), "nothing");
    EXPECT_EQ(finds({{"gt", 0}, {"ml", 1}, {"x", 0}}), "nothing");

    RawClient& levelTwo = hosts[5];
    // Changes "ml" alone; "gt" stays, or the filter with both would not find the room two lines
    // on. It is then the oldest match, ahead of "level one", until it closes.
    levelTwo.Send(msg::UpdateRoom{.properties = {{"ml", 1}}});
    EXPECT_EQ(finds({{"gt", 0}, {"ml", 2}}), "nothing");
    EXPECT_EQ(finds({{"gt", 0}, {"ml", 1}}), "level two");
    levelTwo.Send(msg::UpdateRoom{.open = false});
    EXPECT_EQ(finds({{"gt", 0}, {"ml", 1}}), "level one");
}

TEST(RoomService, RefusesMoreLobbyKeysThanItCanList) {
    LocalRoomServer server;
    RawClient host(server);
    host.Send(msg::CreateRoom{"host", "room", {.lobbyKeys = {"a", "b", "c", "d", "e"}}});
    const auto refused = host.Take<msg::JoinFailed>();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].second.failure.code, RoomError::BAD_REQUEST);
}

TEST(RoomService, NamesThatItMakesCannotBeGuessedAndAFriendsRoomIsFoundIgnoringCase) {
    LocalRoomServer server;
    const auto answer = [&](const msg::FromClient& request) {
        RawClient client(server);
        client.Send(request);
        const auto joined = client.Take<msg::Joined>();
        return joined.empty() ? std::string("refused") : joined[0].second.name;
    };
    const std::string made = answer(msg::CreateRoom{"host", "", {}});
    // A '#' and 16 hexadecimal digits.
    EXPECT_EQ(made.size(), 17u);
    EXPECT_TRUE(made.starts_with('#') && made.find_first_not_of("0123456789abcdef", 1) == std::string::npos);
    EXPECT_NE(answer(msg::CreateRoom{"host", "", {}}), made);
    EXPECT_EQ(answer(msg::JoinRoom{"stranger", "#1"}), "refused");

    RawClient host(server);
    host.Send(msg::CreateRoom{"HostHannah", "HostHannah", {}});
    EXPECT_EQ(answer(msg::CreateRoom{"copycat", "HOSTHANNAH", {}}), "refused");
    // The friend is told the name as the host wrote it, not as the friend typed it.
    EXPECT_EQ(answer(msg::JoinRoom{"friend", "hosthannah"}), "HostHannah");
}

TEST(RoomService, RemovesARoomOnceItHasStoodEmptyForItsTime) {
    LocalRoomServer server;
    Pair pair(server, "room");
    RawClient onlooker(server);
    pair.host.Leave();
    // Far longer than the 5 ms, yet the room stays while the guest is in it: the time counts from
    // when the last player leaves. After that, 4 ms are too few and 6 enough.
    onlooker.Take<msg::Call>(1);
    pair.guest.Leave();
    onlooker.Take<msg::Call>(0.004f);
    EXPECT_EQ(server.RoomCount(), 1u);
    onlooker.Take<msg::Call>(0.002f);
    EXPECT_EQ(server.RoomCount(), 0u);
}

}  // namespace
}  // namespace brimbo::server
