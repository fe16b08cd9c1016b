#include "engine/scene/scenes.h"
#include "engine/ui/controls/scroll_list.h"
#include "foundation/popups/popup_manager.h"
#include "match/flow/play_scene.h"
#include "scenario/frames.h"
#include "scenario/front_end.h"
#include "scenario/gallery/picture_sets.h"
#include "scenario/match/match_venue.h"
#include "scenario/user.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

/// Units: enough to put a line of text across the top of the well.
constexpr float PARTLY_SCROLLED = 40;

void TakeLogoAnimation(const Gallery& gallery) {
    Scenes::Load("LogoScene");
    gallery.Film("title_intro", 1.2f);
    RunUntilRealTime([] { return User::Find("GDPR"); });
}

void TakeSignIn(const Gallery& gallery) {
    User::Click("Login");
    gallery.Shoot("sign_in");
    User::Click("LoginUI/UserName");
    User::Type("Name/Input", "rocketpanda");
    // Five characters, one with its accent typed apart and one an emoji of two code points: five dots.
    User::Type("Password/Input", "e\u0301te\u0301 \u2764\uFE0F");
    gallery.Shoot("sign_in_user_name");
    User::PressBack();
    User::Click("LoginUI/Email");
    gallery.Shoot("sign_in_email");
    User::PressBack();
    User::PressBack();
}

void TakeMailbox(const Gallery& gallery, server::OperatorDesk& desk, const std::string& player) {
    Press("Mail");
    gallery.Shoot("mailbox_empty");
    User::PressBack();
    desk.SendMail(server::PlayerCode{player}, {.coins = 500}, "Welcome to the street league!");
    desk.SendMail(server::PlayerCode{player}, {.cards = {{"tamsk", 5}}}, "Player of the week");
    desk.SendMail(server::PlayerCode{player}, {.box = "super_box"});
    desk.SendMail(server::PlayerCode{player}, {.gems = 20}, "Sorry about yesterday's rain");
    Press("Mail");
    gallery.Shoot("mailbox");
    User::PressBack();
}

void TakeOptions(const Gallery& gallery) {
    User::Click("Options");
    User::Click("Push/Switch");
    gallery.Shoot("options");
    User::Click("OptionUI/Coupon");
    User::Type("Code/Input", "KICKOFF");
    gallery.Shoot("coupon");
    User::PressBack();
    User::Click("OptionUI/Account");
    gallery.Shoot("account_link");
    User::Click("AccountUI/Email");
    User::Type("EmailLinkUI/Email/Input", "panda@example.org");
    gallery.Shoot("account_link_email");
    PopupManager::ResetAll();
}

}  // namespace

void TakeTitlePictures(const Gallery& gallery) {
    SandboxOptions inEurope = gallery.sandbox;
    inEurope.settings.device.locale.country = "FR";
    FrontEnd game(inEurope);
    TakeLogoAnimation(gallery);
    gallery.Shoot("consent");
    User::Click("GDPR/Read");
    gallery.Shoot("privacy_policy");
    // Lines that scroll up must go under the rim of the well, not over it.
    User::Find("TermUI/Page")->Get<ScrollList>()->Offset(PARTLY_SCROLLED);
    gallery.Shoot("privacy_policy_scrolled", 0);
    User::PressBack();
    User::Click("GDPR/Agree");
    gallery.Shoot("title");
    TakeSignIn(gallery);

    User::Click("NewStart");
    User::Click("Terms/Agree");
    gallery.Shoot("terms");
    game.server.FailCall("GetInventory");
    Press("Privacy/Agree");
    gallery.Shoot("title_retry");
}

void TakeAccountPictures(const Gallery& gallery) {
    FrontEnd game(gallery.sandbox);
    const std::string player = game.EnterAs({.nickname = "", .wallet = {1500, 40}});
    User::Type("Name/Input", "Rocket\u200BPanda");
    Press("Send");
    gallery.Shoot("nickname_unclear");
    Confirm();
    User::Type("Name/Input", "\uA74F\uA74F\uA74F\uA74F\uA74F\uA74F\uA74F\uA74F\uA74F\uA74F");
    Press("Send");
    gallery.Shoot("nickname_like_code");
    Confirm();
    // An accent typed apart from its letter, an emoji with its selector, and a family joined into one.
    User::Type("Name/Input", "Zoe\u0301 Love❤️you 👨\u200D👩\u200D👧");
    gallery.Shoot("nickname_marks");
    User::Type("Name/Input", "山田\u3000太郎");
    gallery.Shoot("nickname");
    User::PressEnter();
    Settle();
    User::Click("Profile/Nickname");
    gallery.Shoot("nickname_change");
    // The coins that another game on the account spent as the rename went.
    game.server.Meanwhile("SetDisplayName", 1, [&] { game.server.Wallet(player, {10, 40}); });
    User::Type("Name/Input", "Volley Queen");
    Press("Send");
    gallery.Shoot("nickname_change_short");
    Confirm();
    game.server.Wallet(player, {1500, 40});
    AwaitSuccess("inventory", ServerManager::GetInventory);
    User::PressBack();
    TakeMailbox(gallery, game.server.Desk(), player);
    TakeOptions(gallery);
    // What the logo tells of a damaged account file, and of a damaged handover journal or outbox.
    PopupManager::OkCancelPopUp("account_damaged");
    gallery.Shoot("account_damaged");
    PopupManager::ResetAll();
    PopupManager::OkPopUp("handover_damaged");
    gallery.Shoot("handover_damaged");
    PopupManager::ResetAll();
    PopupManager::OkPopUp("outbox_damaged");
    gallery.Shoot("outbox_damaged");
    PopupManager::ResetAll();
}

void TakeMatchOptionsPicture(const Gallery& gallery) {
    MatchVenue venue(gallery.sandbox);
    venue.KickOff();
    PlayScene::Option();
    gallery.Shoot("options_in_match");
}

}  // namespace brimbo
