// Who gets a place in the rooms, and for how long: tickets, accounts, waiting rooms and the budgets for making rooms.
#include <gtest/gtest.h>

#include <deque>

#include "protocol/rooms/room_messages.h"
#include "server/rooms/local_room_server.h"

namespace brimbo::server {
namespace {

constexpr std::string_view KEY = "the server's own key";
constexpr int64_t NOW = 1'800'000'000;  // Unix seconds, on the tickets' clock
constexpr int64_t LIFE = RoomTicketTerms{}.lifeSeconds;

/// What the backend would sign for an account asking from an address. Each has a serial of its own, in order.
RoomTicket Pass(const std::string& account, const std::string& name, uint32_t address = 1, bool newcomer = false) {
    static uint32_t serial = 0;
    return {account, name, address, newcomer, ++serial, NOW + LIFE};
}

std::string TicketFor(const std::string& account, const std::string& name, uint32_t address = 1,
                      std::string_view key = KEY) {
    return Pass(account, name, address).Sign(key);
}

TicketReader Reader() {
    return [](std::string_view ticket) { return RoomTicket::Read(ticket, KEY, NOW); };
}

/// A client by hand, greeted with a ticket of its choice from an address of its choice.
class Guest {
public:
    Guest(LocalRoomServer& server, const std::string& ticket, uint32_t address = 1) : _link(server.Connect(address)) {
        Send(msg::Hello{.gameVersion = "1", .ticket = {ticket.begin(), ticket.end()}});
    }
    /// From the address that the ticket was signed for.
    Guest(LocalRoomServer& server, const RoomTicket& pass) : Guest(server, pass.Sign(KEY), pass.address) {}

    void Send(const msg::FromClient& message) { _link->Send(msg::Encode(message), Delivery::RELIABLE); }
    bool IsDropped() const { return _link->Status() == LinkStatus::CLOSED; }
    void Leave() { _link->Close(); }
    void Wait(float seconds) { Take(seconds); }

    /// Lets time pass, and tells what the last answer to asking for a room was: its name, or why not.
    std::string Answer(float seconds = 0) {
        for (const auto& [sender, body] : Take(seconds)) {
            if (const auto* joined = std::get_if<msg::Joined>(&body)) {
                _answer = joined->name;
                for (const RoomPlayer& player : joined->players) _nicknames.push_back(player.nickname);
            }
            if (const auto* joined = std::get_if<msg::PlayerJoined>(&body)) _nicknames.push_back(joined->nickname);
            if (const auto* renamed = std::get_if<msg::UpdatePlayer>(&body); renamed && renamed->nickname) {
                _nicknames.push_back(*renamed->nickname);
            }
            if (std::holds_alternative<msg::PlayerLeft>(body)) ++_leavers;
            if (const auto* failed = std::get_if<msg::JoinFailed>(&body)) {
                _answer = "refused " + std::to_string(static_cast<int>(failed->failure.code));
            }
        }
        return _answer;
    }
    /// Everybody whom this guest has seen in its room, in the order of joining.
    const std::vector<std::string>& Nicknames() const { return _nicknames; }
    int Leavers() const { return _leavers; }

private:
    std::vector<msg::FromServer> Take(float seconds) {
        std::vector<Packet> packets;
        _link->Service(seconds, packets);
        std::vector<msg::FromServer> taken;
        taken.reserve(packets.size());
        for (const Packet& packet : packets) taken.push_back(msg::DecodeFromServer(packet));
        return taken;
    }

    std::unique_ptr<RoomLink> _link;
    std::string _answer = "nothing";
    std::vector<std::string> _nicknames;
    int _leavers = 0;
};

std::string Refused(RoomError code) {
    return "refused " + std::to_string(static_cast<int>(code));
}

RoomOptions Waiting() {
    return {.maxPlayers = 2, .emptyRoomMilliseconds = 5};
}

// A match against the computer: closed, and full with its one player. Its maker asks for it to outlast them.
RoomOptions AgainstTheComputer() {
    return {.maxPlayers = 1, .open = false, .emptyRoomMilliseconds = RoomLimits::EMPTY_ROOM_MILLISECONDS};
}

TEST(RoomTicket, OnlyAnUnchangedTicketInDateUnderTheServersKeyIsRead) {
    const std::string good = TicketFor("P1", "Hanako");
    std::string changed = good;
    changed[3] = changed[3] == '0' ? '1' : '0';
    const std::pair<const char*, std::optional<RoomTicket>> cases[] = {
        {"good", RoomTicket::Read(good, KEY, NOW)},
        {"changed", RoomTicket::Read(changed, KEY, NOW)},
        {"another key", RoomTicket::Read(TicketFor("P1", "Hanako", 1, "another"), KEY, NOW)},
        {"expired", RoomTicket::Read(good, KEY, NOW + LIFE)},
        {"cut short", RoomTicket::Read(good.substr(0, good.size() - 2), KEY, NOW)},
        {"not hex", RoomTicket::Read("zz" + good.substr(2), KEY, NOW)},
        {"empty", RoomTicket::Read("", KEY, NOW)},
    };
    for (const auto& [name, read] : cases) EXPECT_EQ(read.has_value(), name == std::string("good")) << name;
    EXPECT_EQ(RoomTicket::Read(good, KEY, NOW)->account, "P1");
    EXPECT_EQ(RoomTicket::Read(good, KEY, NOW)->name, "Hanako");
    const RoomTicket pass = Pass("P2", "آرش", 0x0100007F, true);
    const std::optional<RoomTicket> read = RoomTicket::Read(pass.Sign(KEY), KEY, NOW);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::tie(read->address, read->newcomer, read->serial),
              std::tie(pass.address, pass.newcomer, pass.serial));
}

TEST(RoomService, LetsInOnlyAClientWithATicketAndGivesAnAccountOnePlace) {
    LocalRoomServer server(Reader());
    Guest stranger(server, "");
    Guest forger(server, TicketFor("P1", "Hanako", 1, "guessed"));
    EXPECT_TRUE(stranger.IsDropped());
    EXPECT_TRUE(forger.IsDropped());

    Guest first(server, TicketFor("P1", "Hanako"));
    first.Send(msg::CreateRoom{"Hanako", "", Waiting()});
    Guest other(server, TicketFor("P2", "Darius"));
    EXPECT_NE(first.Answer(), "nothing");
    Guest again(server, Pass("P1", "Hanako", 2));  // the same account from a second computer, or after a break
    EXPECT_TRUE(first.IsDropped());
    EXPECT_FALSE(again.IsDropped() || other.IsDropped());
}

// Connecting again is no way to a fresh budget of messages.
TEST(RoomService, AnAccountKeepsItsBudgetOfMessagesAcrossConnections) {
    LocalRoomServer server(Reader());
    Guest first(server, TicketFor("P1", "Hanako"));
    first.Send(msg::CreateRoom{"Hanako", "", Waiting()});
    const RoomServerLimits limits;
    const auto most = static_cast<int>(limits.messages.burst - limits.roomRequestMessages) - 10;
    for (int i = 0; i < most; ++i) first.Send(msg::Call{1});
    EXPECT_FALSE(first.IsDropped());
    Guest again(server, Pass("P1", "Hanako", 2));
    for (int i = 0; i < 2; ++i) again.Send(msg::JoinRandomRoom{"Hanako", {{"ml", 99}}});
    EXPECT_TRUE(again.IsDropped());
}

// The friend's nickname is theirs alone: a stranger cannot squat on it, and its maker can always make it again.
TEST(RoomService, AFriendRoomGoesByItsMakersOwnNameOnly) {
    LocalRoomServer server(Reader());
    Guest squatter(server, Pass("P9", "Mallory", 9));
    squatter.Send(msg::CreateRoom{"Mallory", "Hanako", Waiting()});
    EXPECT_EQ(squatter.Answer(), Refused(RoomError::BAD_REQUEST));

    Guest host(server, TicketFor("P1", "Hanako"));
    host.Send(msg::CreateRoom{"Hanako", "Hanako", Waiting()});
    EXPECT_EQ(host.Answer(), "Hanako");
    Guest friendOfHers(server, Pass("P2", "Darius", 2));
    friendOfHers.Send(msg::JoinRoom{"Darius", "HANAKO"});
    EXPECT_EQ(friendOfHers.Answer(), "Hanako");

    Guest hostAgain(server, TicketFor("P1", "Hanako"));
    hostAgain.Send(msg::CreateRoom{"Hanako", "Hanako", Waiting()});
    EXPECT_EQ(hostAgain.Answer(), "Hanako");
    EXPECT_EQ(server.RoomCount(), 1u);

    for (const std::string name : {"はなこ", "آرش"}) {
        Guest maker(server, Pass("P-" + name, name, 3));
        maker.Send(msg::CreateRoom{name, name, Waiting()});
        EXPECT_EQ(maker.Answer(), name);
        Guest joiner(server, Pass("Q-" + name, "Darius", 4));
        joiner.Send(msg::JoinRoom{"Darius", name});
        EXPECT_EQ(joiner.Answer(), name);
    }
}

TEST(RoomService, ARoomThatNoMatchBeganInGoesAfterAFewMinutesAndAFinishedOneAtOnce) {
    const RoomServerLimits limits{.waitingRoomSeconds = 120, .begunRoomSeconds = 1000};
    LocalRoomServer server(Reader(), limits);
    Guest waiter(server, TicketFor("P1", "Hanako"));
    waiter.Send(msg::CreateRoom{"Hanako", "", Waiting()});
    Guest player(server, Pass("P2", "Darius", 2));
    player.Send(msg::CreateRoom{"Darius", "", AgainstTheComputer()});
    waiter.Answer(), player.Answer();
    EXPECT_EQ(server.RoomCount(), 2u);

    player.Wait(limits.waitingRoomSeconds - 1);
    EXPECT_FALSE(waiter.IsDropped());
    player.Wait(2);
    EXPECT_TRUE(waiter.IsDropped());
    EXPECT_FALSE(player.IsDropped());
    EXPECT_EQ(server.RoomCount(), 1u);

    Guest opponent(server, Pass("P3", "Mina", 3));
    opponent.Send(msg::CreateRoom{"Mina", "", Waiting()});
    opponent.Send(msg::UpdateRoom{.open = false});  // the wait settles for the computer
    player.Send(msg::UpdateRoom{.open = false});
    opponent.Wait(limits.waitingRoomSeconds + 1);
    EXPECT_FALSE(opponent.IsDropped() || player.IsDropped());
    EXPECT_EQ(server.RoomCount(), 2u);
    player.Leave();
    EXPECT_EQ(server.RoomCount(), 1u);
}

// Whoever has waited longest without a match makes way, and a match in play never does.
TEST(RoomService, ANewcomerToAFullServerTakesThePlaceOfTheOldestWaitingClient) {
    const RoomServerLimits limits{.clients = 4};  // one place is kept for newcomers
    LocalRoomServer server(Reader(), limits);
    Guest playing(server, Pass("P1", "Hanako", 1));
    playing.Send(msg::CreateRoom{"Hanako", "", AgainstTheComputer()});
    std::deque<Guest> waiting;
    for (int i = 2; i <= 3; ++i) {
        waiting.emplace_back(server, Pass("P" + std::to_string(i), "W" + std::to_string(i), i));
        waiting.back().Send(msg::CreateRoom{"W", "", Waiting()});
        waiting.back().Wait(1);
    }
    Guest newcomer(server, Pass("P4", "Darius", 4));
    newcomer.Send(msg::JoinRandomRoom{"Darius", {}});
    EXPECT_NE(newcomer.Answer(), "nothing");
    EXPECT_TRUE(waiting[0].IsDropped());
    EXPECT_FALSE(waiting[1].IsDropped() || playing.IsDropped() || newcomer.IsDropped());
}

TEST(RoomService, AFullTableOfRoomsLetsTheOldestWaitingRoomGoForANewOne) {
    LocalRoomServer server(Reader(), {.rooms = 2});
    Guest first(server, Pass("P1", "Hanako", 1));
    first.Send(msg::CreateRoom{"Hanako", "", Waiting()});
    first.Wait(1);
    Guest second(server, Pass("P2", "Darius", 2));
    second.Send(msg::CreateRoom{"Darius", "", Waiting()});
    Guest third(server, Pass("P3", "Mina", 3));
    third.Send(msg::CreateRoom{"Mina", "", Waiting()});
    EXPECT_TRUE(third.Answer().starts_with("#"));
    EXPECT_TRUE(first.IsDropped());
    EXPECT_FALSE(second.IsDropped());
    EXPECT_EQ(server.RoomCount(), 2u);
}

// Each guest makes rooms and leaves them. The answers for the address's, then the account's, last room.
TEST(RoomService, MakingRoomsCostsTheAddressAndTheAccount) {
    const RoomServerLimits limits{.roomsPerAddress = {.burst = 4, .every = 60 * TICKS_PER_SECOND},
                                  .roomsPerAccount = {.burst = 2, .every = 60 * TICKS_PER_SECOND}};
    LocalRoomServer server(Reader(), limits);
    const auto make = [&](const std::string& account, uint32_t address) {
        Guest guest(server, Pass(account, account, address));
        guest.Send(msg::CreateRoom{account, "", Waiting()});
        return guest.Answer();
    };
    for (const char* account : {"A", "A", "B", "B"}) EXPECT_TRUE(make(account, 1).starts_with("#"));
    EXPECT_EQ(make("C", 1), Refused(RoomError::TOO_MANY_ROOMS));  // the café's share is spent
    EXPECT_TRUE(make("C", 2).starts_with("#"));                   // next door is not
    EXPECT_EQ(make("A", 3), Refused(RoomError::TOO_MANY_ROOMS));  // nor does a new address help an account
}

// Joining a room costs as making one does, so that sitters cannot crowd into one another's rooms for nothing.
TEST(RoomService, JoiningARoomCostsAsMakingOneDoes) {
    LocalRoomServer server(Reader(), {.roomsPerAddress = {.burst = 2, .every = 60 * TICKS_PER_SECOND}});
    Guest host(server, Pass("H", "Hanako", 1));
    host.Send(msg::CreateRoom{"Hanako", "Hanako", {.maxPlayers = 8, .emptyRoomMilliseconds = 5}});
    Guest first(server, Pass("A", "Arash", 1));
    first.Send(msg::JoinRoom{"Arash", "Hanako"});
    Guest second(server, Pass("B", "Bora", 1));
    second.Send(msg::JoinRoom{"Bora", "Hanako"});
    Guest third(server, Pass("C", "Chen", 1));
    third.Send(msg::JoinRandomRoom{"Chen", {}});
    EXPECT_EQ(first.Answer(), "Hanako");
    EXPECT_EQ(second.Answer(), Refused(RoomError::TOO_MANY_ROOMS));
    EXPECT_EQ(third.Answer(), Refused(RoomError::TOO_MANY_ROOMS));
}

// Whoever knows a friend's display name still joins under their own, and stays under it.
TEST(RoomService, APlayerGoesByTheNameOfTheirTicketWhateverTheirMessageSays) {
    LocalRoomServer server(Reader());
    Guest host(server, Pass("H", "Hanako", 1));
    host.Send(msg::CreateRoom{"Darius", "Hanako", Waiting()});
    Guest stranger(server, Pass("M", "Mallory", 9));
    stranger.Send(msg::JoinRoom{"Darius", "Hanako"});
    EXPECT_EQ(stranger.Answer(), "Hanako");
    EXPECT_EQ(stranger.Nicknames(), (std::vector<std::string>{"Hanako", "Mallory"}));
    stranger.Send(msg::UpdatePlayer{.nickname = "Hanako"});  // and once inside
    host.Answer();
    EXPECT_EQ(host.Nicknames(), (std::vector<std::string>{"Hanako", "Mallory", "Mallory"}));
}

// A player renamed away from a name no longer holds its room: a ticket signed later with the name is its new owner's.
TEST(RoomService, ARenamedPlayerGivesTheOldNamesRoomUpToItsNewOwner) {
    LocalRoomServer server(Reader());
    Guest renamed(server, Pass("P1", "Old Name", 1));
    const RoomTicket before = Pass("P1", "Old Name", 3);  // signed before the rename, and kept
    renamed.Send(msg::CreateRoom{"Old Name", "Old Name", Waiting()});
    EXPECT_EQ(renamed.Answer(), "Old Name");
    Guest newOwner(server, Pass("P2", "old name", 2));
    newOwner.Send(msg::CreateRoom{"old name", "old name", Waiting()});
    EXPECT_EQ(newOwner.Answer(), "old name");
    EXPECT_TRUE(renamed.IsDropped());

    Guest stale(server, before);
    stale.Send(msg::CreateRoom{"Old Name", "Old Name", Waiting()});
    EXPECT_EQ(stale.Answer(), Refused(RoomError::NAME_TAKEN));
    EXPECT_FALSE(newOwner.IsDropped());
}

// A ticket travels in the clear. Seen on the wire, it gets a stranger nowhere, and its holder plays on.
TEST(RoomService, ATicketIsGoodOnceAndOnlyFromTheAddressThatAskedForIt) {
    LocalRoomServer server(Reader());
    const RoomTicket pass = Pass("P1", "Hanako", 1);
    Guest victim(server, pass);
    victim.Send(msg::CreateRoom{"Hanako", "", {.maxPlayers = 2, .emptyRoomMilliseconds = 5}});
    const std::string room = victim.Answer();
    Guest opponent(server, Pass("P2", "Darius", 2));
    opponent.Send(msg::JoinRoom{"Darius", room});
    EXPECT_EQ(opponent.Answer(), room);
    victim.Send(msg::UpdateRoom{.open = false});  // the match begins

    Guest elsewhere(server, pass.Sign(KEY), 7);
    Guest sameNetwork(server, pass.Sign(KEY), pass.address);
    Guest port(server, Pass("P3", "Mina", 4).Sign(KEY), 5);
    for (const Guest* replay : {&elsewhere, &sameNetwork, &port}) EXPECT_TRUE(replay->IsDropped());
    opponent.Answer(), victim.Answer();
    EXPECT_FALSE(victim.IsDropped() || opponent.IsDropped());
    EXPECT_EQ(opponent.Leavers(), 0);
    Guest again(server, Pass("P1", "Hanako", 1));  // a reconnect asks for a new ticket, and takes over
    EXPECT_FALSE(again.IsDropped());
    EXPECT_TRUE(victim.IsDropped());
}

// Young accounts come cheaply. Together they hold a share of the places, the newest keeps its place whatever the
// oldest was doing, and an established player always finds one.
TEST(RoomService, NewcomersHoldAShareOfThePlacesAndTheOldestOfThemMakesWay) {
    LocalRoomServer server(Reader(), {.clients = 8, .newcomerShare = 0.25});
    std::deque<Guest> newcomers;
    for (uint32_t i = 1; i <= 3; ++i) {
        newcomers.emplace_back(server, Pass("N" + std::to_string(i), "N", i, true));
        newcomers.back().Send(msg::CreateRoom{"N", "", AgainstTheComputer()});
        EXPECT_TRUE(newcomers.back().Answer(1).starts_with("#"));
    }
    EXPECT_TRUE(newcomers[0].IsDropped());
    EXPECT_FALSE(newcomers[1].IsDropped() || newcomers[2].IsDropped());

    std::deque<Guest> established;
    for (uint32_t i = 1; i <= 6; ++i) {  // the last of whom takes the place kept spare
        established.emplace_back(server, Pass("E" + std::to_string(i), "E", 10 + i));
        established.back().Send(msg::CreateRoom{"E", "", AgainstTheComputer()});
        EXPECT_TRUE(established.back().Answer(1).starts_with("#")) << i;
    }
    for (const Guest& each : established) EXPECT_FALSE(each.IsDropped());
    EXPECT_TRUE(newcomers[1].IsDropped());
    EXPECT_FALSE(newcomers[2].IsDropped());
}

// A swarm of new accounts from many addresses makes way for itself before it reaches a newcomer alone at theirs.
TEST(RoomService, ANewcomerOfACrowdedAddressMakesWayBeforeOneWhoIsAlone) {
    LocalRoomServer server(Reader(), {.clients = 8, .newcomerShare = 0.25});
    Guest alone(server, Pass("L", "Lone", 20, true));
    alone.Send(msg::CreateRoom{"Lone", "", AgainstTheComputer()});
    std::deque<Guest> crowd;
    for (int i = 0; i < 3; ++i) {
        crowd.emplace_back(server, Pass("C" + std::to_string(i), "C", 21, true));
        crowd.back().Send(msg::CreateRoom{"C", "", AgainstTheComputer()});
        crowd.back().Answer(1);
    }
    EXPECT_FALSE(alone.IsDropped());
    EXPECT_TRUE(crowd[0].IsDropped() && crowd[1].IsDropped());
    EXPECT_FALSE(crowd[2].IsDropped());
}

// A match against the computer is over within minutes, and a room kept past that holds a place for nothing.
TEST(RoomService, ARoomInWhichAMatchBeganGoesAfterTheLongestAMatchCanLast) {
    const RoomServerLimits limits{.begunRoomSeconds = 30};
    LocalRoomServer server(Reader(), limits);
    Guest sitter(server, Pass("P1", "Hanako", 1));
    sitter.Send(msg::CreateRoom{"Hanako", "", AgainstTheComputer()});
    sitter.Answer(limits.begunRoomSeconds - 1);
    EXPECT_FALSE(sitter.IsDropped());
    sitter.Wait(2);
    EXPECT_TRUE(sitter.IsDropped());
    EXPECT_EQ(server.RoomCount(), 0u);
    EXPECT_GE(RoomServerLimits{}.begunRoomSeconds, MatchLength::GAME_SECONDS + MatchLength::INJURY_SECONDS);
}

}  // namespace
}  // namespace brimbo::server
