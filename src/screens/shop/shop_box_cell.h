#pragma once

#include <string>

#include "engine/scene/component.h"

namespace brimbo {

class Label;

/// Writes what a box can hold on its card in the shop.
class ShopBoxCell : public Component {
public:
    static void Describe(Schema& schema);

private:
    void OnCreate() override;

    std::string _type;
    Ref<Label> _rewards;
    Ref<Label> _cards;
    Ref<Label> _coins;
};

}  // namespace brimbo
