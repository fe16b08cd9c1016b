// The boxes: their purchase, their opening, and what was inside.
#include "engine/render/render_texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/tables/data_manager.h"
#include "screens/shop/box_open_preview.h"
#include "screens/shop/random_box_ui.h"
#include "screens/shop/reward_booking.h"
#include "screens/shop/shop_ui.h"
#include "screens/till.h"
#include "services/priced.h"

namespace brimbo {

// An unknown box or a price that cannot be paid ends the purchase before anything is drawn or
// booked.
void ShopUI::BoxOpen(const std::string& type) {
    const Box_Data* box = DataManager::GetBoxData(type);
    if (!box || !Till::CanPay({COIN_TYPE::SPECIAL, box->_cost})) return;
    // The contents are drawn once, before the save, so the list that is booked is also the one
    // that the opening shows.
    const std::vector<RewardData> list = box->MakeRandomData();
    SaveBoxReward(list, box->_cost, [self = Ref(this), box, list] { self->ShowBoxEffect(*box, "", list, false, {}); });
}

// A box whose gems another game on the account spent meanwhile is not opened.
void ShopUI::SaveBoxReward(std::vector<RewardData> list, int cost, ServerCallback callback) {
    const CostData price{COIN_TYPE::SPECIAL, cost};
    const auto book = [list = std::move(list), price](const BackendStep::Answer& answer) {
        BookRewards(list, price, {}, 0, Priced::Answer(price, answer));
    };
    // The step also finishes when the price turned out to be unpaid. The callback is then dropped,
    // and with it the opening of the box.
    BackendStep::Run(book, [callback = std::move(callback)] {
        if (!Priced::IsUnpaid() && callback) callback();
    });
}

void ShopUI::ShowBoxEffect(const Box_Data& boxData, std::string title, std::vector<RewardData> list, bool ad,
                           PopupCallback callback) {
    if (title.empty()) title = boxData._id;
    BoxOpenPreview* preview = ResourceManager::Load("Prefab/Object/BoxOpenPreview")->Get<BoxOpenPreview>();
    // The title, list and callback are captured by value, because the opening ends long after this
    // call has returned.
    preview->Initialize(boxData._id, [=, self = Ref(this)](bool) {
        self->ShowBoxStage(false);
        ShowBoxReward(title, list, ad, callback);
    });
    _boxOpenPreview->Source(preview->GetTexture());
    ShowBoxStage(true);
}

void ShopUI::ShowBoxStage(bool shown) {
    // The stage is placed one above the shop's own canvas, so a shop at order 5 gets its stage at
    // 6.
    _boxOpenPreviewRoot->Get<Canvas>()->SortingOrder(Object().Get<Canvas>()->SortingOrder() + 1);
    _boxOpenPreviewRoot->SetActive(shown);
    _body->SetActive(!shown);
}

void ShopUI::ShowBoxReward(std::string_view title, const std::vector<RewardData>& list, bool ad,
                           PopupCallback callback) {
    RandomBoxUI::Show(title, list, ad, std::move(callback));
    // The skin tab is drawn again to match the new rewards. ActiveInHierarchy is asked because a
    // page can still be switched on inside a shop that is closed.
    if (_instance && _instance->_skinTab->ActiveInHierarchy()) _instance->SkinTab();
}

}  // namespace brimbo
