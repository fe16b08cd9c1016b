#pragma once

#include "engine/scene/component.h"

namespace brimbo {

class CurrencyUI;
class Image;
class Label;
struct Shop_Data;

/// A pack of currency, paid in gems.
class ShopCell : public Component {
public:
    static void Describe(Schema& schema);

    /// `data` is a row of the shop table.
    void Initialize(const Shop_Data& data);
    void Buy();

private:
    void OnAnswer(bool success);

    Ref<Image> _icon;
    Ref<CurrencyUI> _origin;
    Ref<CurrencyUI> _value;
    Ref<Label> _costGem;
    /// What only a pack with a bonus shows.
    Ref<SceneObject> _originRoot;
    Ref<SceneObject> _gemButton;
    const Shop_Data* _data = nullptr;
};

}  // namespace brimbo
