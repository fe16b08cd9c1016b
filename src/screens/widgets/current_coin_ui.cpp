/*
 * Polls the balance on each update and rewrites the label only when the number has changed.
 */
#include "screens/widgets/current_coin_ui.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "foundation/profile/user_manager.h"

namespace brimbo {

void CurrentCoinUI::Describe(Schema& schema) {
    schema.Field("type", &CurrentCoinUI::ReadType);
}

void CurrentCoinUI::ReadType(DataNode node) {
    if (node.Text() != "coin" && node.Text() != "gem") node.Fail(R"(expected "coin" or "gem")");
    _type = node.Text() == "coin" ? COIN_TYPE::DEFAULT : COIN_TYPE::SPECIAL;
}

void CurrentCoinUI::OnStart() {
    _text = Object().Get<Label>();
    OnUpdate();
}

void CurrentCoinUI::OnUpdate() {
    // Only coins have an unbanked part: 100 banked and 20 ready show as 120.
    const int value = UserManager::GetCoin(_type) + (_type == COIN_TYPE::DEFAULT ? UserManager::_readyCoin : 0);
    // The initial -1 makes even a balance of 0 get written the first time.
    if (std::exchange(_lastValue, value) != value) _text->Text(std::to_string(value));
}

}  // namespace brimbo
