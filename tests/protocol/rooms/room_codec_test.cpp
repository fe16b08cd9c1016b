/*
 * Checks that room messages survive encoding unchanged and that anything malformed ends in
 * BadMessage. Packets from a client and from the server have decoders of their own, and only the
 * latter carry the sender's number. Values inside a message are typed, and are checked once more
 * when they are read.
 */
#include <gtest/gtest.h>

#include <climits>

#include "protocol/rooms/room_messages.h"

namespace brimbo {
namespace {

enum class Mood : uint8_t { CALM, CROSS };
// At<Mood>() accepts only what this function knows. It compares with the last enumerator, so one
// added after CROSS must take its place here.
constexpr bool IsKnown(Mood mood) {
    return mood <= Mood::CROSS;
}

// Takes the limits of the integers, a fraction that binary cannot hold exactly, an empty text and
// one of several bytes per letter.
const RoomValues EVERY_TYPE{true, int16_t{-32768}, INT_MIN, INT_MAX, -1, 0.1f, "", "축구"};
const msg::Spawn SPAWN{2001, true, "Prefab/Box", {1, -2, 3.5f}, Euler(10, 20, 30), EVERY_TYPE};

TEST(RoomCodec, CarriesEveryValueUnchanged) {
    const auto [sender, body] = msg::DecodeFromServer(msg::Encode({2, SPAWN}));
    const auto& spawn = std::get<msg::Spawn>(body);
    EXPECT_EQ(sender, 2);
    EXPECT_EQ(spawn.data, EVERY_TYPE);
    EXPECT_EQ(spawn.position, SPAWN.position);
    EXPECT_EQ(spawn.rotation, SPAWN.rotation);
}

TEST(RoomCodec, RefusesAMessageThatIsCutShortOrRunsOn) {
    Packet packet = msg::Encode(SPAWN);
    // Every shorter beginning is tried, the empty packet included, so no field may be read past
    // the end.
    for (size_t size = 0; size < packet.size(); ++size) {
        EXPECT_THROW(msg::DecodeFromClient({packet.data(), size}), BadMessage) << size;
    }
    packet.push_back(0);
    EXPECT_THROW(msg::DecodeFromClient(packet), BadMessage);
}

TEST(RoomCodec, RefusesMalformedPackets) {
    // Each packet is wrong in the way its label says. A count of billions in so few bytes must be
    // refused, not believed.
    const std::pair<const char*, Packet> cases[] = {
        {"unknown message", {99}},
        {"a number of 33 bits", {3, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F}},
        {"four billion states", {0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {"unknown audience", {1, 2, 8, 0, 0, 0}},
        {"unknown value type", {1, 2, 0, 0, 0, 1, 5, 0}},
    };
    for (const auto& [name, packet] : cases) EXPECT_THROW(msg::DecodeFromClient(packet), BadMessage) << name;
}

TEST(RoomValues, GiveOnlyTheTypeThatWasSent) {
    const RoomValues values{Mood::CROSS, 2, 257, int16_t{1}};
    EXPECT_EQ(values.At<Mood>(0), Mood::CROSS);
    EXPECT_THROW(values.At<Mood>(1), BadMessage);
    EXPECT_THROW(values.At<Mood>(2), BadMessage);  // would read as CROSS if it were cut to eight bits
    // A short is not widened to an int, and index 4, one past the end, is a BadMessage like the
    // rest.
    EXPECT_THROW(values.At<int>(3), BadMessage);
    EXPECT_THROW(values.At<int>(4), BadMessage);
}

}  // namespace
}  // namespace brimbo
