// What the game takes from the backends, and then computes with.
#include <thread>

#include "engine/scene/world.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/tables/data_manager.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_target.h"
#include "protocol/cipher/cipher_blob.h"
#include "scenario/online_sandbox.h"
#include "services/platform/platform_manager.h"
#include "services/server_manager.h"
#include "support/scripted_server.h"

namespace brimbo {
namespace {

/// Each line is "KEY VALUE", one of the profile's stored entries.
class ProfileTarget final : public FuzzTarget {
    // Loads the entries, saves the profile, loads that save and compares it with a second save.
    // Values that the first load adjusts are fine, as long as the adjusted form then stays the
    // same.
    void Run(std::string_view input) override {
        UserManager::Clear();
        // Set to zero here so that the totals of one input do not run into the next.
        UserManager::_totalPlayCount = UserManager::_totalWinCount = 0;
        // Each save is stamped with the time, which must not tell two of them apart.
        UserManager::ServerClock([] { return 0; });
        for (FuzzInput lines(input); !lines.AtEnd();) {
            // The key ends at the first space and the rest of the line is the value, further
            // spaces included: "a b c" gives "a" and "b c". A line without a space gives an empty
            // value.
            FuzzInput line(lines.Line());
            const std::string_view key = line.Word();
            UserManager::SetKeyValue(key, line.Rest());
        }

        const auto saved = UserManager::GetKeyDic(WHOLE_PROFILE);
        for (const auto& [key, value] : saved) UserManager::SetKeyValue(key, value);
        Promise(UserManager::GetKeyDic(WHOLE_PROFILE) == saved, "a profile loads as it was saved");
        // Plays with whatever the input left in the profile, since odd values may do harm only
        // once something computes with them.
        PlayOn();
    }

    static void PlayOn() {
        UserManager::GetMatchingAI();
        UserManager::AddGameResult(false, -10, -1);
        UserManager::AddGameResult(true, 30, 1);
        UserManager::UpStaffLevel(STAFF_ATTRIBUTE{});
    }

    // Lives as long as the target does, which is why Run has to clear the profile itself.
    StartedSandbox _game;
};

using Request = void (*)();

// The first word of an input picks one of these by its key. The arguments are fixed, so only the
// answer varies from input to input.
const std::map<std::string_view, Request> REQUESTS{
    {"guest", [] { ServerManager::Register(LOGIN_TYPE::CUSTOM, "", nullptr); }},
    {"password", [] { ServerManager::LoginNormal("ann", "secret", nullptr); }},
    {"link", [] { ServerManager::AddCustomAccount("ann", "ann@example.org", "secret", nullptr); }},
    {"name", [] { ServerManager::UpdateDisplayName("Ann", nullptr); }},
    {"version", [] { ServerManager::GetMinVersion(nullptr); }},
    {"catalog", [] { ServerManager::GetCatalogItems(nullptr, ServerManager::CATALOG_VERSION); }},
    {"inventory", [] { ServerManager::GetInventory(nullptr); }},
    {"coins", [] { ServerManager::AddCurrency(COIN_TYPE::DEFAULT, 1, nullptr); }},
    {"items",
     [] {
         ServerManager::AddItems(1, 1, {{"maid", 1}}, nullptr);
     }},
    {"upgrade", [] { ServerManager::UpgradeItem("maid", 1, 1, 1, nullptr); }},
    {"data", [] { ServerManager::LoadData(nullptr); }},
    {"time", [] { ServerManager::LoadTime(nullptr); }},
    {"maker", [] { PlatformManager::Nuvel().CheckBan("ann", nullptr); }},
};

/// "REQUEST STATUS BODY": the game makes one of REQUESTS, and a real HTTPS server answers it so.
class AnswersTarget final : public FuzzTarget {
public:
    AnswersTarget() {
        SkipMakerPacing();
        World::Step();
    }

    void Run(std::string_view text) override {
        FuzzInput input(text);
        const auto request = REQUESTS.find(input.Word());
        if (request == REQUESTS.end()) return;
        // Each read takes the next piece of the input, so the order must stay: request, status,
        // body. Any status word but "200" counts as 400.
        const int status = input.Word() == "200" ? 200 : 400;
        const std::string body(input.Rest());
        // The answer has to be in place before the request goes out. For "maker" the body is
        // sealed first, since random bytes would hardly get past the decryption to the code behind
        // it.
        _server.Answer(status, request->first == "maker" ? SealBlob(body, ScriptedServer::PASS_PHRASE) : body);

        UserManager::Clear();
        request->second();
        // Steps the world until nothing is due, so that no answer to this input arrives during the
        // next one. The short sleep gives the server time to reply.
        while (AnswersAreDue()) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
            World::Step();
        }
        ShowInLobby();
        PopupManager::ResetAll();
    }

private:
    // Reads what a lobby would show and drops the results. The point is that computing them from
    // the received values upsets nothing. A skin that is not owned is tried at level 2.
    static void ShowInLobby() {
        ServerManager::GetNetworkTime(true);
        ServerManager::GetNetworkDateTime().ToIso();
        UserManager::HasSkinUpgrade();
        const Skin_Data* skin = DataManager::GetSkinData("maid");
        const UserSkinData* owned = UserManager::GetUserSkinData("maid");
        const int level = owned ? owned->_level : 2;
        Skin_Data().GetSPValue(level);
        if (skin) skin->GetStatsRate(SKIN_STATS{}, level);
    }

    // Must stand before _game, which is built from this server's access data. Members go in
    // reverse order, so the game is gone before its server.
    ScriptedServer _server;
    StartedSandbox _game{OnServer(_server.Access())};
};

}  // namespace

// The target classes are local to this file, so other code can make them only through these two
// functions.
std::unique_ptr<FuzzTarget> MakeProfileTarget() {
    return std::make_unique<ProfileTarget>();
}
std::unique_ptr<FuzzTarget> MakeAnswersTarget() {
    return std::make_unique<AnswersTarget>();
}

}  // namespace brimbo
