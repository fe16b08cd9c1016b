/*
 * Shows a price as text beside the matching icon. The overloads narrow down to the one that takes
 * text, which does all the drawing.
 */
#include "screens/widgets/currency_ui.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "foundation/tables/records.h"

namespace brimbo {

void CurrencyUI::Describe(Schema& schema) {
    schema.Field("cost", &CurrencyUI::_cost)
        .Field("coinIcon", &CurrencyUI::_coinIcon)
        .Field("gemIcon", &CurrencyUI::_gemIcon);
}

void CurrencyUI::SetCurrency(const CostData* data) {
    const CostData cost = data ? *data : CostData{};
    SetCurrency(cost._type, cost._value);
}

void CurrencyUI::SetCurrency(COIN_TYPE type, int value) {
    SetCurrency(type, std::to_string(value));
}

void CurrencyUI::SetCurrency(COIN_TYPE type, std::string_view text) {
    // Looked up on first use, so a price can be set before any start-up callback has run.
    if (!_cost) _cost = Object().Get<Label>();
    _cost->Text(text);
    // Either icon may be absent from the template.
    if (_coinIcon) _coinIcon->SetActive(type == COIN_TYPE::DEFAULT);
    if (_gemIcon) _gemIcon->SetActive(type != COIN_TYPE::DEFAULT);
}

}  // namespace brimbo
