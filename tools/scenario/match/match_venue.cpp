#include "scenario/match/match_venue.h"

#include <stdexcept>

#include "base/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/tables/data_manager.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "matchmaking/network_manager.h"
#include "online/rooms/room_client.h"
#include "scenario/frames.h"
#include "scenario/online_sandbox.h"
#include "server/backend/catalog.h"

namespace brimbo {
namespace {

constexpr const char* EMPTY_SCENE = "Tunnel";
/// Enough for the search for an opponent to come back empty.
constexpr int SEARCH_FRAMES = 4;
/// As many as the profile remembers.
constexpr int RECENT_MATCHES = 20;

/// The skin levels that players have at each MATCH_LEVEL, the upper end excluded.
constexpr std::pair<int, int> USUAL_LEVELS[] = {{1, 3}, {2, 7}, {7, 12}, {12, 21}};

void Await(const char* what, const std::function<bool()>& done) {
    if (!RunUntil(done)) throw std::runtime_error(std::string("the match never got as far as ") + what);
}

void LoadCatalogue() {
    for (const backend::CatalogItem& item : server::Catalog::Shipped().skins) {
        Skin_Data skin{._id = item.itemId};
        skin.SetData(item.customData);
        DataManager::AddSkinData(std::move(skin));
    }
}

// The two higher levels are leagues; the two lower ones follow from the player's recent form.
void QualifyFor(MATCH_LEVEL level) {
    for (int match = 0; match < RECENT_MATCHES; ++match) UserManager::AddGameResult(level != MATCH_LEVEL::LOW, 0, 0);
    UserManager::_currentMatchLeague = level == MATCH_LEVEL::BEST   ? MATCH_LEAGUE::BEST
                                       : level == MATCH_LEVEL::HIGH ? MATCH_LEAGUE::HIGH
                                                                    : MATCH_LEAGUE::NORMAL;
}

void PrepareProfile(const MatchSetup& setup) {
    UserManager::Clear();
    UserManager::SetNickName("Robin");
    UserManager::AddUserSkinData({setup.skin, setup.level});
    UserManager::AddUserSkinData({setup.partnerSkin, setup.level});
    UserManager::MySkinID(setup.skin);
    UserManager::AISkinID(setup.partnerSkin);
    UserManager::_matchFee = &DataManager::GetEtcData("bronze_fee");
    QualifyFor(setup.opponents);
}

}  // namespace

MatchSetup MatchSetup::ForSeed(uint64_t seed) {
    const std::vector<std::string> skins = DataManager::GetSkinIDs();
    RandomStream random(seed);
    const size_t own = seed % skins.size();
    const size_t partner = (own + random.Range(1, static_cast<int>(skins.size()))) % skins.size();
    // One step further with each round of the skins, so that no skin keeps meeting the same levels.
    const size_t level = (own + seed / skins.size()) % std::size(USUAL_LEVELS);
    return {seed, skins[own], skins[partner], random.Range(USUAL_LEVELS[level].first, USUAL_LEVELS[level].second),
            static_cast<MATCH_LEVEL>(level)};
}

MatchVenue::MatchVenue(const SandboxOptions& options) : StartedSandbox(options) {
    LoadCatalogue();
    Template::Define(std::string("Scene/") + EMPTY_SCENE, "{}");
    RoomClient::Connector([this] { return _rooms.Connect(); });
}

void MatchVenue::Connect(const MatchSetup& setup) {
    Leave();
    PrepareProfile(setup);
    RoomClient::Nickname(UserManager::GetNickName());
    NetworkManager::Initialize();
    NetworkManager::ConnectMaster({});
    Await("the room service", RoomClient::IsConnected);
    UserManager::AiGame(false);
    Random::Seed(setup.seed);
}

void MatchVenue::Enter(const MatchSetup& setup) {
    Connect(setup);
    NetworkManager::JoinRoom(GAME_TYPE::DEFAULT, {});
    RunFrames(SEARCH_FRAMES);
    if (!UserManager::AiGame()) NetworkManager::CreateAIRoom();
    Await("a room", RoomClient::InRoom);
    Scenes::Load("PlayScene");
    Await("its line-up", [] { return ObjectManager::GetPlayerList().size() == ObjectManager::FULL_PITCH; });
}

void MatchVenue::KickOff(const MatchSetup& setup) {
    Enter(setup);
    Await("its kick-off", [] { return PlayManager::GameStart(); });
}

void MatchVenue::Leave() {
    // The result screen's saves are answered by another thread, and their retry popup must not open in the next match.
    // The play goes on under that screen, so the wait for the thread runs no frames, and only the delivery does: the
    // match ends on as many frames however slow the thread was.
    AwaitEndedRequests();
    AwaitAnswers();
    PopupManager::DisableLoadingUI();
    PopupManager::ResetAll();
    Scenes::Load(EMPTY_SCENE);
    RunFrames(1);
    RoomClient::Disconnect();
    RunFrames(2);
}

}  // namespace brimbo
