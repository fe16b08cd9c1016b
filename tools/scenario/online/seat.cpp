/*
 * Sets up and runs one real game inside a player's process. Room traffic goes through a proxy that
 * spoils it, a bot works the pad, each drawn frame is measured and faults in the log are gathered.
 * SignUp needs a constructed seat, and Run then steps the game until it quits.
 */
#include "scenario/online/seat.h"

#include "base/text.h"
#include "engine/os/frame_pacer.h"
#include "engine/scene/world.h"
#include "foundation/profile/user_manager.h"
#include "foundation/project_global.h"
#include "scenario/frames.h"
#include "scenario/online_sandbox.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

/// As many as the profile remembers. With these won, the player is never sent to practise against the computer.
constexpr int MATCHES_WON = 20;

uint16_t RoomsPort(const ServerAccess& server) {
    return Text::Parse<uint16_t>(Text::Split(server.rooms, ':').back()).value();
}

// Only the address of the rooms is replaced, so the other traffic with the server does not pass
// the proxy.
GameOptions ThroughProxy(const SeatOptions& seat, const LossyProxy& proxy) {
    GameOptions options{.home = seat.home, .settings = {.server = seat.server}, .display = Display::NONE};
    options.settings.server->rooms = proxy.Address();
    return options;
}

// The server runs on the real clock, and must pay no gift whatever the hour, nor when a day ends meanwhile.
void SettleProfile() {
    for (int match = 0; match < MATCHES_WON; ++match) UserManager::AddGameResult(true, 0, 0);
    UserManager::_matchPoint = (UserManager::HIGH_LEAGUE_POINT + UserManager::BEST_LEAGUE_POINT) / 2;
    UserManager::_initCoin = UserManager::_reserveReward = UserManager::_review = UserManager::_noAds = true;
    UserManager::_hotTimeReward.fill(true);
    UserManager::ResetShopSkin();
    UserManager::_shopTime = DateTime(2999, 1, 1);
}

}  // namespace

// The members' order counts. The log listener comes before wire and game, to hear faults of their
// start, and the game needs the proxy's address. The subscription comes last and so ends first,
// before the meter it calls.
Seat::Seat(const SeatOptions& options)
    : _log([this](Log::Level level, std::string_view line) {
          if (level == Log::Level::FAULT) _faults += fmt::format("{}\n", line);
      }),
      _wire(RoomsPort(options.server), options.network),
      _game(ThroughProxy(options, _wire)),
      _bot(options.network.seed),
      _watching(World::On(Phase::DRAW).Connect([this] { _motion.Observe(); })) {
    _here = this;
    Random::Seed(options.network.seed);
    ProjectGlobal::Initialize();
    SkipMakerPacing();
    RunFrames(1);
}

void Seat::Run(const std::function<void()>& betweenFrames) {
    // Errands run after a whole step, never within one, and one that makes the game quit ends the
    // loop before another frame.
    for (FramePacer pacer; !World::IsQuitting(); betweenFrames()) {
        _bot.Play();
        World::Step(pacer.Wait());
    }
}

void Seat::SignUp(const std::string& nickname, int coins) {
    SignInAsGuest();
    SettleProfile();
    ServerManager::SaveData(UserManager::GetKeyDic(WHOLE_PROFILE), nullptr);
    ServerManager::UpdateDisplayName(nickname, nullptr);
    ServerManager::AddCurrency(COIN_TYPE::DEFAULT, coins, nullptr);
    // The requests carry no callbacks, so this is what waits for them. The local profile is
    // cleared only afterwards.
    AwaitAnswers();
    UserManager::Clear();
}

}  // namespace brimbo
