// Who gets a place in the rooms, and for how long: tickets, accounts, waiting rooms and the budgets for making rooms.
#include <gtest/gtest.h>

#include <deque>

#include "protocol/rooms/room_messages.h"
#include "server/rooms/local_room_server.h"

namespace brimbo::server {
namespace {

constexpr std::string_view KEY = "the server's own key";
constexpr int64_t NOW = 1'800'000'000;  // Unix seconds, on the tickets' clock

std::string TicketFor(const std::string& account, const std::string& name, std::string_view key = KEY) {
    return RoomTicket{account, name, NOW + RoomTicket::LIFE_SECONDS}.Sign(key);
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

    void Send(const msg::FromClient& message) { _link->Send(msg::Encode(message), Delivery::RELIABLE); }
    bool IsDropped() const { return _link->Status() == LinkStatus::CLOSED; }
    void Leave() { _link->Close(); }
    void Wait(float seconds) { Take(seconds); }

    /// Lets time pass, and tells what the last answer to asking for a room was: its name, or why not.
    std::string Answer(float seconds = 0) {
        for (const auto& [sender, body] : Take(seconds)) {
            if (const auto* joined = std::get_if<msg::Joined>(&body)) _answer = joined->name;
            if (const auto* failed = std::get_if<msg::JoinFailed>(&body)) {
                _answer = "refused " + std::to_string(static_cast<int>(failed->failure.code));
            }
        }
        return _answer;
    }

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
        {"another key", RoomTicket::Read(TicketFor("P1", "Hanako", "another"), KEY, NOW)},
        {"expired", RoomTicket::Read(good, KEY, NOW + RoomTicket::LIFE_SECONDS)},
        {"cut short", RoomTicket::Read(good.substr(0, good.size() - 2), KEY, NOW)},
        {"not hex", RoomTicket::Read("zz" + good.substr(2), KEY, NOW)},
        {"empty", RoomTicket::Read("", KEY, NOW)},
    };
    for (const auto& [name, read] : cases) EXPECT_EQ(read.has_value(), name == std::string("good")) << name;
    EXPECT_EQ(RoomTicket::Read(good, KEY, NOW)->account, "P1");
    EXPECT_EQ(RoomTicket::Read(good, KEY, NOW)->name, "Hanako");
}

TEST(RoomService, LetsInOnlyAClientWithATicketAndGivesAnAccountOnePlace) {
    LocalRoomServer server(Reader());
    Guest stranger(server, "");
    Guest forger(server, TicketFor("P1", "Hanako", "guessed"));
    EXPECT_TRUE(stranger.IsDropped());
    EXPECT_TRUE(forger.IsDropped());

    Guest first(server, TicketFor("P1", "Hanako"));
    first.Send(msg::CreateRoom{"Hanako", "", Waiting()});
    Guest other(server, TicketFor("P2", "Darius"));
    EXPECT_NE(first.Answer(), "nothing");
    Guest again(server, TicketFor("P1", "Hanako"), 2);  // the same account from a second computer, or after a break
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
    Guest again(server, TicketFor("P1", "Hanako"), 2);
    for (int i = 0; i < 2; ++i) again.Send(msg::JoinRandomRoom{"Hanako", {{"ml", 99}}});
    EXPECT_TRUE(again.IsDropped());
}

// The friend's nickname is theirs alone: a stranger cannot squat on it, and its maker can always make it again.
TEST(RoomService, AFriendRoomGoesByItsMakersOwnNameOnly) {
    LocalRoomServer server(Reader());
    Guest squatter(server, TicketFor("P9", "Mallory"), 9);
    squatter.Send(msg::CreateRoom{"Mallory", "Hanako", Waiting()});
    EXPECT_EQ(squatter.Answer(), Refused(RoomError::BAD_REQUEST));

    Guest host(server, TicketFor("P1", "Hanako"));
    host.Send(msg::CreateRoom{"Hanako", "Hanako", Waiting()});
    EXPECT_EQ(host.Answer(), "Hanako");
    Guest friendOfHers(server, TicketFor("P2", "Darius"), 2);
    friendOfHers.Send(msg::JoinRoom{"Darius", "HANAKO"});
    EXPECT_EQ(friendOfHers.Answer(), "Hanako");

    Guest hostAgain(server, TicketFor("P1", "Hanako"));
    hostAgain.Send(msg::CreateRoom{"Hanako", "Hanako", Waiting()});
    EXPECT_EQ(hostAgain.Answer(), "Hanako");
    EXPECT_EQ(server.RoomCount(), 1u);

    for (const std::string name : {"はなこ", "آرش"}) {
        Guest maker(server, TicketFor("P-" + name, name), 3);
        maker.Send(msg::CreateRoom{name, name, Waiting()});
        EXPECT_EQ(maker.Answer(), name);
        Guest joiner(server, TicketFor("Q-" + name, "Darius"), 4);
        joiner.Send(msg::JoinRoom{"Darius", name});
        EXPECT_EQ(joiner.Answer(), name);
    }
}

TEST(RoomService, ARoomThatNoMatchBeganInGoesAfterAFewMinutesAndAFinishedOneAtOnce) {
    const RoomServerLimits limits{.waitingRoomSeconds = 120};
    LocalRoomServer server(Reader(), limits);
    Guest waiter(server, TicketFor("P1", "Hanako"));
    waiter.Send(msg::CreateRoom{"Hanako", "", Waiting()});
    Guest player(server, TicketFor("P2", "Darius"), 2);
    player.Send(msg::CreateRoom{"Darius", "", AgainstTheComputer()});
    waiter.Answer(), player.Answer();
    EXPECT_EQ(server.RoomCount(), 2u);

    player.Wait(limits.waitingRoomSeconds - 1);
    EXPECT_FALSE(waiter.IsDropped());
    player.Wait(2);
    EXPECT_TRUE(waiter.IsDropped());
    EXPECT_FALSE(player.IsDropped());
    EXPECT_EQ(server.RoomCount(), 1u);

    Guest opponent(server, TicketFor("P3", "Mina"), 3);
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
    Guest playing(server, TicketFor("P1", "Hanako"), 1);
    playing.Send(msg::CreateRoom{"Hanako", "", AgainstTheComputer()});
    std::deque<Guest> waiting;
    for (int i = 2; i <= 3; ++i) {
        waiting.emplace_back(server, TicketFor("P" + std::to_string(i), "W" + std::to_string(i)), i);
        waiting.back().Send(msg::CreateRoom{"W", "", Waiting()});
        waiting.back().Wait(1);
    }
    Guest newcomer(server, TicketFor("P4", "Darius"), 4);
    newcomer.Send(msg::JoinRandomRoom{"Darius", {}});
    EXPECT_NE(newcomer.Answer(), "nothing");
    EXPECT_TRUE(waiting[0].IsDropped());
    EXPECT_FALSE(waiting[1].IsDropped() || playing.IsDropped() || newcomer.IsDropped());
}

TEST(RoomService, AFullTableOfRoomsLetsTheOldestWaitingRoomGoForANewOne) {
    LocalRoomServer server(Reader(), {.rooms = 2});
    Guest first(server, TicketFor("P1", "Hanako"), 1);
    first.Send(msg::CreateRoom{"Hanako", "", Waiting()});
    first.Wait(1);
    Guest second(server, TicketFor("P2", "Darius"), 2);
    second.Send(msg::CreateRoom{"Darius", "", Waiting()});
    Guest third(server, TicketFor("P3", "Mina"), 3);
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
        Guest guest(server, TicketFor(account, account), address);
        guest.Send(msg::CreateRoom{account, "", Waiting()});
        return guest.Answer();
    };
    for (const char* account : {"A", "A", "B", "B"}) EXPECT_TRUE(make(account, 1).starts_with("#"));
    EXPECT_EQ(make("C", 1), Refused(RoomError::TOO_MANY_ROOMS));  // the café's share is spent
    EXPECT_TRUE(make("C", 2).starts_with("#"));                   // next door is not
    EXPECT_EQ(make("A", 3), Refused(RoomError::TOO_MANY_ROOMS));  // nor does a new address help an account
}

}  // namespace
}  // namespace brimbo::server
