/*
 * Prepares an account on the test server and walks the game from the logo to the lobby. Create
 * signs in a guest, fills the server's record of it and wipes the profile in memory; EnterAs then
 * launches the game on that account, while EnterAsNewPlayer answers the questions of a first
 * start. The free functions drive the windows by clicks, and Settle is the wait they rely on
 * between clicks. Everything acts on process-wide managers, so only one such game can run in a
 * process at a time.
 */
#include "scenario/front_end.h"

#include "engine/scene/scenes.h"
#include "foundation/profile/user_manager.h"
#include "foundation/project_global.h"
#include "foundation/text/string_manager.h"
#include "online/rooms/room_client.h"
#include "scenario/frames.h"
#include "scenario/user.h"
#include "screens/startup/logo_scene.h"
#include "server/rooms/local_room_server.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

/// Enough for an outside service's answer or a scene's load to lead to the next request.
constexpr int FRAMES_BETWEEN_STEPS = 6;

// Writes straight into UserManager's static state, which Create then saves to the server as the
// account's profile.
void MakeVeteranProfile() {
    UserManager::MySkinID("maid");
    UserManager::AISkinID("terminator");
    UserManager::_leaguePoint = 1240;
    UserManager::_matchPoint = 11;
    UserManager::_totalPlayCount = 48;
    UserManager::_totalWinCount = 31;
    UserManager::_celebration = {1, 2, 5};
    for (const int celebration : {2, 5, 8}) UserManager::AddCelebration(celebration);
    for (const STAFF_ATTRIBUTE skill : {STAFF_ATTRIBUTE::MOVE_SPEED, STAFF_ATTRIBUTE::MOVE_SPEED,
                                        STAFF_ATTRIBUTE::DRIBBLE, STAFF_ATTRIBUTE::LOBBY_BONUS}) {
        UserManager::UpStaffLevel(skill);
    }
}

// Also false when no LogoScene exists, so a scene that has already given way to the next one
// counts as finished.
bool LogoIsPlaying() {
    const LogoScene* scene = World::FindFirst<LogoScene>();
    return scene && scene->CurrentFlow() == LOGO_FLOW::START;
}

}  // namespace

Account Account::Veteran() {
    return {.wallet = {12450, 320},
            .skins = {{"shootdoll", 4, 12},
                      {"brownie", 3, 2},
                      {"maid", 5, 14},
                      {"terminator", 3, 40},
                      {"gentleman", 2, 1},
                      {"tamsk", 2, 3},
                      {"dwerl", 1, 1},
                      {"gorvina", 1, 0},
                      {"vq", 1, 6}},
            .profile = MakeVeteranProfile};
}

FrontEnd::FrontEnd(const SandboxOptions& options, const std::filesystem::path& serverHome,
                   const server::BackendLimits& limits)
    : OnlineSandbox(options, serverHome, limits) {
    server.Clock(START);
}

void FrontEnd::UseLocalRooms() {
    // The closure shares ownership of the room server, so all connections made through it reach
    // the same rooms.
    RoomClient::Connector([rooms = std::make_shared<server::LocalRoomServer>()] { return rooms->Connect(); });
}

std::string FrontEnd::Create(const Account& account) {
    const std::string player = SignInAsGuest();
    server.Wallet(player, account.wallet);
    for (const server::OwnedSkin& skin : account.skins) server.GiveSkin(player, skin);
    // These flags and the account's own changes must be in UserManager before GetKeyDic collects
    // the profile for the server.
    UserManager::_initCoin = UserManager::_reserveReward = true;
    if (account.profile) account.profile();
    server.UserData(player, UserManager::GetKeyDic(WHOLE_PROFILE));
    if (!account.nickname.empty()) ServerManager::UpdateDisplayName(account.nickname, nullptr);
    AwaitAnswers();
    // Comes after the answers are in, so that the sign-in's values do not linger in memory when
    // the game is launched.
    UserManager::Clear();
    return player;
}

std::string FrontEnd::EnterAs(const Account& account) {
    const std::string player = Create(account);
    LaunchToFirstQuestion();
    AwaitLobby();
    return player;
}

std::string FrontEnd::EnterAsNewPlayer(std::string_view nickname) {
    LaunchToFirstQuestion();
    if (User::Find("GDPR")) User::Click("GDPR/Agree");
    StartAsGuest();
    User::Type("NicknameSettingUI/Name", nickname);
    Press("NicknameSettingUI/Send");
    return ServerManager::UserID();
}

void LaunchToFirstQuestion() {
    Scenes::Load(std::string(ProjectGlobal::LOGOSCENE_NAME));
    // Before a LogoScene exists LogoIsPlaying is false, so polling straight after the load could
    // end the wait at once.
    RunFrames(1);
    RunUntil(std::not_fn(LogoIsPlaying));
    Settle();
}

void StartAsGuest() {
    User::Click("NewStart");
    User::Click("Term/Terms/Agree");
    User::Click("Term/Privacy/Agree");
    AwaitLobby();
}

void AwaitLobby() {
    Settle();
    if (Scenes::Current() == ProjectGlobal::MAINSCENE_NAME) return;
    throw std::runtime_error(fmt::format("the lobby did not open. On show: {}", fmt::join(User::ReadAll(), " | ")));
}

void Settle() {
    // Counts frames in a row with no answer due. If one falls due when the count is 4, the count
    // drops to 0, that frame counts as the first, and five more must stay quiet.
    for (int quietFrames = 0; quietFrames < FRAMES_BETWEEN_STEPS; ++quietFrames) {
        if (AnswersAreDue()) quietFrames = 0;
        AwaitAnswers();
        RunFrames(1);
    }
}

void Press(std::string_view path) {
    User::Click(path);
    Settle();
}

std::string Message() {
    return User::Find("Frame/Body/Message") ? User::Read("Frame/Body/Message") : "";
}

// Without a popup the message is empty, so this is false for any key that has a text.
bool Says(std::string_view key) {
    return Message() == StringManager::GetString(key);
}

void Confirm() {
    Press("Frame/Buttons/Ok");
}

}  // namespace brimbo
