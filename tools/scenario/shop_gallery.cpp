#include "scenario/shop_gallery.h"

#include <chrono> //PERF
#include "engine/render/renderer.h"
#include "foundation/profile/user_manager.h"
#include "scenario/frames.h"
#include "scenario/front_end.h"
#include "scenario/gallery.h"
#include "scenario/user.h"
#include "screens/lobby/main_scene.h"

namespace brimbo {
namespace {

void Shoot(const Gallery& gallery, std::string_view name, float afterSeconds = 0.6f) {
    RunSeconds(afterSeconds);
    Renderer::SaveScreenshot(gallery.PathFor(name));
    if (getenv("PERF")) { std::vector<double> t; for (int i = 0; i < 40; ++i) { auto a = std::chrono::steady_clock::now(); Renderer::DrawFrame(); Renderer::Finish(); t.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count()); } std::ranges::sort(t); printf("%s min %.1f p50 %.1f calls %d\n", std::string(name).c_str(), t[0], t[20], (int)Renderer::Stats().drawCalls); fflush(stdout); } //PERF
}

void Press(std::string_view path) {
    User::Click(path);
    Settle();
}

void StockOffers() {
    UserManager::_shopSkin = {std::make_shared<RewardData>("nova", 5), std::make_shared<RewardData>("tamsk", 4),
                              std::make_shared<RewardData>("maid", 3)};
    UserManager::_shopSkinSecond = UserManager::_shopSkinFinished = {false, false, true};
}

void TakeStaff(const Gallery& gallery) {
    for (int level = 0; level < 5; ++level) UserManager::UpStaffLevel(STAFF_ATTRIBUTE::DASH_SPEED);
    Press("HUD/Staff");
    Shoot(gallery, "staff");
    Press("TopBar/Back");
}

void TakeSkinsWindow(const Gallery& gallery) {
    Press("HUD/Skins");
    Shoot(gallery, "skin_window");
    Press("SkinCell#2");
    Press("Sheet/More");
    Shoot(gallery, "skin_skill");
    Press("SkinCell#4");
    Press("MountButton");
    Shoot(gallery, "skin_slots");
    Press("Sheet/Help");
    Shoot(gallery, "skin_stats");
    User::PressBack();
    Press("TopBar/Home");
}

void TakeTabs(const Gallery& gallery) {
    Press("HUD/Shop");
    Shoot(gallery, "shop_cards");
    Press("CoinTab");
    Shoot(gallery, "shop_coins");
    Press("GemTab");
    Shoot(gallery, "shop_gems");
    UserManager::_shopFreeGem = true;
    Shoot(gallery, "shop_gems_taken");
    Press("SkinTab");
}

void TakePurchases(const Gallery& gallery) {
    Press("ShopSkinCell/Buy");
    Shoot(gallery, "shop_offer_bought");
    Press("RandomBoxUI/Ok");
    Press("SuperBox/Buy");
    Shoot(gallery, "box_rattling", 1.3f);
    Shoot(gallery, "box_opening", 1);
    Shoot(gallery, "box_rewards", 2.6f);
    Press("RandomBoxUI/Ok");
}

void TakePresentations(const Gallery& gallery) {
    MainScene::_newSkin = {"nova"};
    MainScene::_upgradeSkin = {"terminator"};
    Press("TopBar/Back");
    Shoot(gallery, "skin_new_entrance", 0.8f);
    Shoot(gallery, "skin_new", 2.1f);
    Press("GetSkinUI/Ok");
    Shoot(gallery, "skin_upgrade_ready", 1.7f);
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
