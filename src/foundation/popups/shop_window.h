#pragma once

namespace brimbo {

/// What PopupManager::ShopOpen needs of a component at the top of "Prefab/UI/ShopUI".
class ShopWindow {
public:
    virtual void Initialize() = 0;
    virtual void CoinTab() = 0;
    virtual void GemTab() = 0;
    virtual void SkinTab() = 0;

protected:
    ~ShopWindow() = default;
};

}  // namespace brimbo
