#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "scenario/front_end.h"
#include "scenario/gallery/picture_sets.h"
#include "scenario/user.h"
#include "screens/lobby/main_scene.h"

namespace brimbo {
namespace {

void StockOffers() {
    UserManager::_shopSkin = {std::make_shared<RewardData>("nova", 5), std::make_shared<RewardData>("tamsk", 4),
                              std::make_shared<RewardData>("maid", 3)};
    UserManager::_shopSkinSecond = UserManager::_shopSkinFinished = {false, false, true};
}

void TakeStaff(const Gallery& gallery) {
    for (int level = 0; level < 5; ++level) UserManager::UpStaffLevel(STAFF_ATTRIBUTE::DASH_SPEED);
    Press("HUD/Staff");
    gallery.Shoot("staff");
    PopupManager::OkPopUp("staff_bought_elsewhere");
    gallery.Shoot("staff_bought_elsewhere");
    User::PressBack();
    // What a save says that another device on the account kept coming before.
    PopupManager::OkCancelPopUp("saved_elsewhere_busy");
    gallery.Shoot("saved_elsewhere_busy");
    User::PressBack();
    Press("TopBar/Back");
}

void TakeSkinsWindow(const Gallery& gallery) {
    Press("HUD/Skins");
    gallery.Shoot("skin_window");
    Press("SkinCell#2");
    // What an upgrade says that another device on the account bought first.
    PopupManager::OkPopUp("staff_bought_elsewhere");
    gallery.Shoot("skin_bought_elsewhere");
    User::PressBack();
    Press("Sheet/More");
    gallery.Shoot("skin_skill");
    Press("SkinCell#4");
    Press("MountButton");
    gallery.Shoot("skin_slots");
    Press("Sheet/Help");
    gallery.Shoot("skin_stats");
    User::PressBack();
    Press("UserSlot/Swap");
    gallery.Shoot("skin_swapped");
    // The one who came off goes back on, so that the rest of the pictures keep their team.
    Press("MountButton");
    Press("UserSlot/Swap");
    Press("TopBar/Home");
}

void TakeTabs(const Gallery& gallery) {
    Press("HUD/Shop");
    gallery.Shoot("shop_cards");
    Press("CoinTab");
    gallery.Shoot("shop_coins");
    Press("GemTab");
    gallery.Shoot("shop_gems");
    UserManager::_shopFreeGem = true;
    gallery.Shoot("shop_gems_taken");
    Press("SkinTab");
}

void TakePurchases(const Gallery& gallery) {
    Press("ShopSkinCell/Buy");
    gallery.Shoot("shop_offer_bought");
    Press("RandomBoxUI/Ok");
    PopupManager::OkPopUp("offer_bought_elsewhere");
    gallery.Shoot("offer_bought_elsewhere");
    User::PressBack();
    Press("SuperBox/Buy");
    gallery.Film("box_opening", 4);
    gallery.Shoot("box_rewards");
    Press("RandomBoxUI/Ok");
}

void TakePresentations(const Gallery& gallery) {
    MainScene::_newSkin = {"nova"};
    MainScene::_upgradeSkin = {"terminator"};
    Press("TopBar/Back");
    gallery.Film("skin_new_entrance", 2.4f);
    gallery.Shoot("skin_new", 0.5f);
    Press("GetSkinUI/Ok");
    gallery.Shoot("skin_upgrade_ready", 1.7f);
}

}  // namespace

void TakeShopPictures(const Gallery& gallery) {
    FrontEnd game(gallery.sandbox);
    game.EnterAs(Account::Veteran());
    StockOffers();
    TakeStaff(gallery);
    TakeSkinsWindow(gallery);
    TakeTabs(gallery);
    TakePurchases(gallery);
    TakePresentations(gallery);
}

}  // namespace brimbo
