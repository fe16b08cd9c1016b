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
#include "screens/lobby_link.h"
#include "screens/mail/post_box_ui.h"
#include "screens/windows.h"
#include "services/handover/handovers.h"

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
    // Pressing again after a failure asks again under the same id, and gets the same answer.
    const Booking contents{.coins = _data._coin, .gems = _data._gem, .cards = _data._cards};
    const Handover handover = Handovers::Begin(HANDOVER_KIND::MAIL, _data._mailID, contents, _data._box);
    Handovers::Ask(handover, [self = Ref(this), handover](const std::string& answer) {
        if (self) self->OnDeleteAnswer(handover, answer);
    });
}

void PostBoxCell::OnDeleteAnswer(const Handover& handover, const std::string& answer) {
    PopupManager::DisableLoadingUI();
    const bool deleted = JsonFields::Flag(JsonFields::Member(JsonFields::Parse(answer), "success"));
    if (!deleted && !answer.empty()) Handovers::Refused(handover);
    if (!deleted) return PopupManager::OkPopUp("playfab_error");
    PostBoxUI::RemoveItem(_data);
    LobbyLink::RecheckBadges();
    ReceiveItem(Handovers::Handed(handover));
}

// The mail's coins, gems and cards first, then its box, whose contents were rolled as it was handed over.
void PostBoxCell::ReceiveItem(const Handover& handover) {
    Handovers::Book(handover, [self = Ref(this), rewards = Handovers::BoxRewards(handover)] {
        if (self) self->OpenBox(rewards);
    });
}

void PostBoxCell::OpenBox(const std::vector<RewardData>& rewards) {
    if (_data._box.empty()) return ResourceManager::Release(&Object());
    const auto leave = [row = Ref(&Object())](bool) { ResourceManager::Release(row); };
    Windows::ShowBoxReward(_data._box, rewards, false, leave);
}

}  // namespace brimbo
