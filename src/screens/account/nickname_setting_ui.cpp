/*
 * Lets the player choose a name, either free with a random suggestion or for a price starting from
 * the current one. Initialize picks the mode, and _useCost then governs the price, the funds check
 * and whether Back closes the window. Send checks the name, then the funds, and only then runs the
 * backend step. Once that is accepted, the lobby is refreshed and the window closes.
 */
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
#include "screens/lobby_link.h"
#include "screens/till.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

constexpr size_t SHORTEST_NICKNAME = 5;
constexpr size_t LONGEST_NICKNAME = 17;

// The server's rules, which the player hears of before any call; all but the length count the name as it will be
// kept.
const char* RefusalOf(const std::string& typed, const std::optional<std::string>& name) {
    // Without a prepared name the typed text is measured, so one that is also too short or too
    // long hears about its length first. Lengths 5 and 17 both pass.
    const size_t length = Text::Length(name.value_or(typed));
    if (length < SHORTEST_NICKNAME || length > LONGEST_NICKNAME) return "nickname_length";
    if (!name) return "nickname_unclear";
    // The current name is prepared in the same way, so a difference that preparation removes does
    // not count as a change, nor is it charged for.
    if (name == backend::PrepareDisplayName(UserManager::GetNickName())) return "nickname_not_changed";
    if (DataManager::CheckBadWords(*name)) return "nickname_invalid";
    switch (backend::FaultOfDisplayName(*name)) {
        case backend::NAME_FAULT::NONE: return nullptr;
        case backend::NAME_FAULT::UNCLEAR: return "nickname_unclear";
        case backend::NAME_FAULT::LIKE_PLAYER_CODE: return "nickname_like_code";
    }
    return nullptr;
}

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
    // The free mode leaves _changeCost and the cost label alone, so the price may be read only
    // when _useCost is set.
    if (!_useCost) return;
    _changeCost = DataManager::GetEtcData("nickname_cost").GetIntValue();
    _cost->Text(std::to_string(_changeCost));
}

void NicknameSettingUI::Send() {
    const std::string typed = _input->Text();
    const std::optional<std::string> prepared = backend::PrepareDisplayName(typed);
    if (const char* refusal = RefusalOf(typed, prepared)) return PopupManager::OkPopUp(refusal);
    // RefusalOf refuses whenever there is no prepared name, so there is one to dereference here.
    const std::string& name = *prepared;
    if (_useCost && !Till::CanPay({COIN_TYPE::DEFAULT, _changeCost})) return;

    // The price goes with the name: taken apart, quitting between the two would have the name for nothing.
    const int price = _useCost ? _changeCost : 0;
    // The capture copies the string, although name refers to a local, so the step can still run
    // after Send has returned.
    const auto rename = [name, price](auto answer) { ServerManager::UpdateDisplayName(name, answer, price); };
    BackendStep::RunOnce(BackendStep::Again("rename", fmt::format("{} for {}", name, price), rename),
                         [self = Ref(this)](bool accepted) {
                             if (accepted) self->OnRenamed();
                         });
}

void NicknameSettingUI::OnRenamed() {
    LobbyLink::RefreshNickname();
    Close();
}

void NicknameSettingUI::Back() {
    // A free naming cannot be backed out of; that window closes through OnRenamed.
    if (_useCost) Close();
}

}  // namespace brimbo
