#include "screens/account/nickname_setting_ui.h"

#include "base/text.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/label.h"
#include "foundation/popups/backend_step.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/tables/data_manager.h"
#include "protocol/backend/display_name.h"
#include "screens/lobby/info_ui.h"
#include "screens/till.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

constexpr size_t SHORTEST_NICKNAME = 5;
constexpr size_t LONGEST_NICKNAME = 17;

}  // namespace

void NicknameSettingUI::Describe(Schema& schema) {
    AccountWindow::Describe(schema);
    schema.Field("input", &NicknameSettingUI::_input).Field("cost", &NicknameSettingUI::_cost);
    schema.Action("Send", &NicknameSettingUI::Send);
}

void NicknameSettingUI::Initialize(bool randomCreate, PopupCallback callback) {
    AccountWindow::Initialize(std::move(callback));
    _useCost = !randomCreate;
    _input->Text(randomCreate ? DataManager::GetRandomNickname() : UserManager::GetNickName());
    _input->SelectAll();
    if (!_useCost) return;
    _changeCost = DataManager::GetEtcData("nickname_cost").GetIntValue();
    _cost->Text(std::to_string(_changeCost));
}

void NicknameSettingUI::Send() {
    const std::string name = _input->Text();
    const size_t length = Text::Length(name);
    if (length < SHORTEST_NICKNAME || length > LONGEST_NICKNAME) return PopupManager::OkPopUp("nickname_length");
    if (name == UserManager::GetNickName()) return PopupManager::OkPopUp("nickname_not_changed");
    if (DataManager::CheckBadWords(name) || !backend::IsClearDisplayName(name)) {
        return PopupManager::OkPopUp("nickname_invalid");
    }
    if (_useCost && !Till::CanPay({COIN_TYPE::DEFAULT, _changeCost})) return;

    // The price goes with the name: taken apart, quitting between the two would have the name for nothing.
    const int price = _useCost ? _changeCost : 0;
    const auto rename = [name, price](auto answer) { ServerManager::UpdateDisplayName(name, answer, price); };
    BackendStep::RunOnce(BackendStep::Again("rename", fmt::format("{} for {}", name, price), rename),
                         [self = Ref(this)](bool accepted) {
                             if (accepted) self->OnRenamed();
                         });
}

void NicknameSettingUI::OnRenamed() {
    InfoUI::RefreshNickname();
    Close();
}

void NicknameSettingUI::Back() {
    if (_useCost) Close();
}

}  // namespace brimbo
