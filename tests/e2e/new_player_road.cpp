#include "e2e/new_player_road.h"

#include <fmt/format.h>

#include "base/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "foundation/profile/user_manager.h"
#include "foundation/project_global.h"
#include "match/flow/play_manager.h"
#include "match/flow/play_scene.h"
#include "match/flow/room_properties.h"
#include "online/rooms/room_client.h"
#include "scenario/frames.h"
#include "scenario/user.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

constexpr int MOST_ATTEMPTS = 3;
constexpr int MOST_POPUPS = 30;
constexpr int WINNING_GOALS = 5;
constexpr int PRACTICE_COINS = 7;
constexpr int HOT_HOUR = 3;

void Require(bool holds, std::string_view what) {
    if (!holds) throw std::runtime_error(fmt::format("{}. On show: {}", what, fmt::join(User::ReadAll(), " | ")));
}

/// Whether the player quits at a failure.
bool quitAtFailure = false;
/// In the stage under way: the deeds done, and the first of them to do.
int deedsDone = 0;
int firstDeed = 0;
/// The stage was begun in a life before this one: what the world did for it, it did then.
bool resumed = false;
int unbanked = 0;

bool ShowIsOn() {
    return User::Find("AdPanel") || User::Find("BoxStage");
}

void WaitForShows() {
    do {
        Require(RunUntil(std::not_fn(ShowIsOn)), "a show does not end");
        Settle();
    } while (ShowIsOn());
}

/// False when one of them reported a failure and offered no retry.
bool AnswerPopups() {
    constexpr std::array OK_BUTTONS{"OkUI/Ok", "OkCancelUI/Ok", "SnsUI/Ok", "RandomBoxUI/Ok", "GetSkinUI/Ok"};
    bool succeeded = true;
    for (int answered = 0;; ++answered) {
        WaitForShows();
        Require(!World::IsQuitting(), "the game quit");
        Require(answered < MOST_POPUPS, "the popups do not end");
        const auto ok = std::ranges::find_if(OK_BUTTONS, User::CanClick);
        if (ok == OK_BUTTONS.end()) return succeeded;
        const bool failed = Says("playfab_error") || Says("network_error");
        if (failed && quitAtFailure) throw Quit{.deeds = deedsDone, .unbanked = UserManager::_readyCoin};
        if (failed && User::CanClick("OkUI/Ok")) succeeded = false;
        User::Click(*ok);
    }
}

void Do(const std::function<void()>& action) {
    for (int attempt = 0; attempt < MOST_ATTEMPTS; ++attempt) {
        action();
        if (AnswerPopups()) return;
    }
    Require(false, "an action keeps failing");
}

/// What changes the books or the profile. The rest only finds the way to it.
void Deed(const std::function<void()>& action) {
    if (deedsDone < firstDeed) {
        ++deedsDone;
        return;
    }
    Do(action);
    ++deedsDone;
}

bool IsDeed(std::string_view button) {
    constexpr std::array DEEDS{"Buy", "Receive", "Watch", "Share", "UpgradeButton", "Mount", "Swap"};
    return std::ranges::any_of(DEEDS, [&](const char* deed) { return button.find(deed) != std::string_view::npos; });
}

void Click(std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
        const auto click = [=] {
            Require(User::CanClick(button), fmt::format("{} is out of reach", button));
            User::Click(button);
        };
        IsDeed(button) ? Deed(click) : Do(click);
    }
}

/// Choices that are saved as the player leaves the window: one deed, which a failed save undoes.
void Choose(std::initializer_list<const char*> buttons) {
    Deed([=] {
        for (const char* button : buttons) {
            Require(User::CanClick(button), fmt::format("{} is out of reach", button));
            User::Click(button);
            Settle();
        }
        User::Click("TopBar/Home");
    });
}

void Submit(const char* field, const char* text) {
    Deed([=] {
        User::Type(field, text);
        User::PressEnter();
    });
}

void GoBack() {
    Do(User::PressBack);
}

/// Waiting for a slow answer must change neither a box's contents nor the practice's earnings.
class FixedLuck {
public:
    void EarnInPractice(int coins) { UserManager::_readyCoin = _pendingCoins = coins; }

private:
    void Hold() {
        Random::Seed(1);
        EarnInPractice(std::min(_pendingCoins, UserManager::_readyCoin));
    }

    int _pendingCoins = 0;
    // One backend answers as a frame begins, the other among its updates.
    Subscription _beforeUpdates = World::On(Phase::INPUT).Connect([this] { Hold(); });
    Subscription _afterFrame = World::On(Phase::SEND).Connect([this] { Hold(); });
};

/// A player who quit while signing up is asked only for what is left.
void SignUp(bool again) {
    Do(LaunchToFirstQuestion);
    if (!again || User::CanClick("NewStart")) Click({"NewStart", "Term/Terms/Agree", "Term/Privacy/Agree"});
    if (!again || User::Find("NicknameSettingUI/Name")) Submit("NicknameSettingUI/Name", "Rocket Panda");
}

bool SearchIsOver() {
    return Scenes::Current() == ProjectGlobal::PLAYSCENE_NAME || !Message().empty();
}

void PlayMatch(const char* winnersGoals) {
    if (firstDeed > 0) return;  // they quit in it, and it is over
    Deed([] {
        Click({"HUD/Play"});
        User::Click("Bronze/Start");
        while (!SearchIsOver()) {
            Require(RunUntil([] { return SearchIsOver() || AnswersAreDue(); }), "the search does not end");
            Settle();
        }
    });
    Require(RunUntil([] { return PlayManager::GameStart(); }), "there is no kick-off");
    Do([=] {
        RoomClient::CurrentRoom().SetProperties({{winnersGoals, WINNING_GOALS}});
        Require(RunUntil(PlayScene::IsResultShown), "there is no result");
    });
    Click({"Result/Ok"});
}

// The share is paid when the game comes back from the browser. A video watched before the player quit is paid from the
// outbox as the game starts again, and the lobby then offers another, which they need not watch.
void CollectLobbyRewards() {
    if (resumed) firstDeed = std::max(firstDeed, 1);
    Click({"HUD/Ad/Watch"});
    Do([] { User::Click("HUD/Share"); });
    Deed([] { Device::Paused().Raise(false); });
}

void CollectMail(server::OperatorDesk& desk) {
    const server::Gift gifts[] = {{.gems = 300}, {.cards = {{"shootdoll", 2}}}, {.box = "world_box"}};
    for (const server::Gift& gift : gifts) {
        if (!resumed) desk.SendMail(server::PlayerCode{ServerManager::UserID()}, gift);
    }
    Click({"HUD/Mail"});
    for (size_t mail = 0; mail < std::size(gifts); ++mail) {
        // A mail that the maker had handed over before the player quit is booked as the game starts again.
        if (resumed && deedsDone >= firstDeed && !User::CanClick("Receive")) break;
        Click({"Receive"});
    }
    GoBack();
}

void RedeemCoupon(server::OperatorDesk& desk) {
    if (!resumed) desk.AddCoupon({.code = "KICKOFF"}, {.coins = 5000, .gems = 5, .cards = {{"maid", 1}}});
    Click({"TopBar/Options", "OptionUI/Coupon"});
    Submit("CouponUI/Input", "KICKOFF");
    GoBack();
    GoBack();
}

void GoShopping() {
    Click({"HUD/Shop", "ShopSkinCell/Buy", "WorldBox/Buy", "CoinTab", "ShopCell/Buy", "GemTab", "ShopFreeCell/Watch"});
    GoBack();
}

void ChangeNickname() {
    Click({"Profile/Nickname"});
    Submit("Name/Input", "Volley Queen");
}

void StartAgain() {
    Do(LaunchToFirstQuestion);
    AwaitLobby();
}

void Walk(FrontEnd& game, FixedLuck& luck, STAGE stage, bool again) {
    switch (stage) {
        case STAGE::SIGN_UP: return SignUp(again);
        case STAGE::FIRST_MATCH:
            // Coins that were not banked before a quit are lost with the game, and earned again.
            luck.EarnInPractice(resumed ? unbanked : PRACTICE_COINS);
            return PlayMatch(RoomProperties::HOME_GOAL);
        case STAGE::SECOND_MATCH: return PlayMatch(RoomProperties::AWAY_GOAL);
        case STAGE::LOBBY_REWARDS: return CollectLobbyRewards();
        case STAGE::MAIL: return CollectMail(game.server.Desk());
        case STAGE::COUPON: return RedeemCoupon(game.server.Desk());
        case STAGE::SHOP: return GoShopping();
        case STAGE::SKINS:
            Click({"HUD/Skins", "UpgradeButton"});
            return Choose({"SkinCell#2", "MountButton", "PartnerSlot/Swap"});
        case STAGE::STAFF: return Click({"HUD/Staff", "UpgradeCell/Buy", "TopBar/Home"});
        case STAGE::CELEBRATIONS:
            Click({"HUD/Celebrations", "CelebrationUI/Right", "CelebrationUI/Buy"});
            return Choose({"CelebrationUI/Mount"});
        case STAGE::NICKNAME: return ChangeNickname();
        case STAGE::END: return;
    }
}

}  // namespace

SandboxOptions NewPlayerDevice() {
    SandboxOptions options;
    options.settings.device.locale = Locale::Parse("ja_JP");
    return options;
}

void WalkNewPlayerRoad(FrontEnd& game, const Walking& walking) {
    FixedLuck luck;
    quitAtFailure = walking.quitAtFailure;
    firstDeed = walking.deedsDone;
    resumed = walking.resumes;
    unbanked = walking.unbanked;
    game.UseLocalRooms();
    game.server.Clock(FrontEnd::START.Date().AddHours(HOT_HOUR));
    if (walking.again && walking.from != STAGE::SIGN_UP) StartAgain();
    for (int stage = static_cast<int>(walking.from); stage < static_cast<int>(STAGE::END); ++stage) {
        deedsDone = 0;
        try {
            Walk(game, luck, static_cast<STAGE>(stage), walking.again);
        } catch (const Quit& quit) {
            throw Quit{static_cast<STAGE>(stage), quit.deeds, quit.unbanked};
        }
        firstDeed = 0;
        resumed = false;
        walking.ended(static_cast<STAGE>(stage));
    }
    Require(User::CanClick("HUD/Play"), "the road does not end in the lobby");
}

}  // namespace brimbo
