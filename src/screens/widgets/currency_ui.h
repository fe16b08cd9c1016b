#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "foundation/shared_types.h"

namespace brimbo {

class Label;
struct CostData;

/// An amount beside a coin or a gem. On one of the kit's prices it is `"CurrencyUI": {"style": "price"}`.
class CurrencyUI : public Component {
public:
    static void Describe(Schema& schema);

    /// Null shows 0 coins.
    void SetCurrency(const CostData* data);
    void SetCurrency(COIN_TYPE type, int value);
    void SetCurrency(COIN_TYPE type, std::string_view text);

private:
    Ref<Label> _cost;  ///< The object's own label when the template names none.
    Ref<SceneObject> _coinIcon;
    Ref<SceneObject> _gemIcon;
};

}  // namespace brimbo
