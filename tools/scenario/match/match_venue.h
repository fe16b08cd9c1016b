#pragma once

#include <string>

#include "foundation/profile/user_manager.h"
#include "scenario/sandbox.h"
#include "server/rooms/local_room_server.h"

namespace brimbo {

/// Who plays a match against the computer. The human's side is HOME; the game draws the opponents' skins itself.
struct MatchSetup {
    /// Successive seeds go through every skin, and through every level of opponents. Needs a MatchVenue's catalogue.
    static MatchSetup ForSeed(uint64_t seed);

    uint64_t seed = 1;
    std::string skin{UserManager::DEFAULT_MY_SKIN};
    std::string partnerSkin{UserManager::DEFAULT_AI_SKIN};
    int level = 1;  ///< Of both those skins.
    MATCH_LEVEL opponents = MATCH_LEVEL::LOW;
};

/// The started game with the server's skin catalogue and a room service inside the process: all that a match needs.
/// There is no thread, socket or clock in it, so the same setup and input always play the same match. Nobody is signed
/// in, so the result screen's saves fail.
class MatchVenue : public StartedSandbox {
public:
    explicit MatchVenue(const SandboxOptions& options = {});

    /// Leaves any earlier match, and returns once the play scene is open with all four characters lined up.
    /// Throws when it does not get that far.
    void Enter(const MatchSetup& setup = {});
    /// The same, and on to the first whistle.
    void KickOff(const MatchSetup& setup = {});
    /// For an empty scene.
    void Leave();

    /// The first step of Enter, for those who arrange a room of their own: the profile is set, and the client
    /// connected.
    void Connect(const MatchSetup& setup);
    server::LocalRoomServer& Rooms() { return _rooms; }

private:
    server::LocalRoomServer _rooms;
};

}  // namespace brimbo
