#include "screens/mail/post_box_cell.h"

#include <nlohmann/json.hpp>

#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "foundation/popups/backend_step.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/tables/data_manager.h"
#include "foundation/text/string_manager.h"
#include "foundation/util/json_fields.h"
#include "screens/lobby/main_ui.h"
#include "screens/mail/post_box_ui.h"
#include "screens/shop/shop_ui.h"
#include "services/platform/platform_manager.h"
#include "services/server_manager.h"

namespace brimbo {

void PostBoxCell::Describe(Schema& schema) {
    schema.Field("title", &PostBoxCell::_title).Field("info", &PostBoxCell::_info).Field("icon", &PostBoxCell::_icon);
    schema.Action("Receive", &PostBoxCell::Receive);
}

void PostBoxCell::Initialize(const PostData& data) {
    _data = data;
    _title->PlainText(data._message.empty() ? StringManager::GetString("post_empty_title") : data._message);
    _info->PlainText(data.Contents());
    _icon->Source(data.Icon());
}

void PostBoxCell::Receive() {
    // Left on the server, it waits for a version that knows what to do with it.
    if (!_data.IsGrantable()) return PopupManager::OkPopUp("post_unknown_item");
    PopupManager::EnableLoadingUI();
    PlatformManager::Nuvel().RemovePost(
        {_data._mailID}, [self = Ref(this)](bool, const std::string& answer) { self->OnDeleteAnswer(answer); });
}

void PostBoxCell::OnDeleteAnswer(const std::string& answer) {
    PopupManager::DisableLoadingUI();
    const bool deleted = JsonFields::Flag(JsonFields::Member(JsonFields::Parse(answer), "success"));
    if (!deleted) return PopupManager::OkPopUp("playfab_error");
    PostBoxUI::RemoveItem(_data);
    MainUI::RecheckNewIcon();
    ReceiveItem();
}

void PostBoxCell::ReceiveItem() {
    if (_data._coin == 0 && _data._gem == 0 && _data._cards.empty()) return OpenBox();
    const auto grant = [mail = _data](auto answer) {
        ServerManager::AddItems(mail._coin, mail._gem, ServerManager::Cards(mail._cards), answer);
    };
    BackendStep::Run(grant, [self = Ref(this)] { self->OpenBox(); });
}

void PostBoxCell::OpenBox() {
    if (_data._box.empty()) return ResourceManager::Release(&Object());
    const auto leave = [row = Ref(&Object())](bool) { ResourceManager::Release(row); };
    const std::vector<RewardData> rewards = DataManager::GetBoxData(_data._box)->MakeRandomData();
    ShopUI::SaveBoxReward(rewards, 0, [=, box = _data._box] { ShopUI::ShowBoxReward(box, rewards, false, leave); });
}

}  // namespace brimbo
