#pragma once

#include "engine/scene/component.h"
#include "foundation/shared_types.h"

namespace brimbo {

class DataNode;
class Label;

/// Keeps its object's label at the player's balance. Coins include those earned in the lobby and not yet banked.
class CurrentCoinUI : public Component {
public:
    /// Field: `type`, "coin" or "gem".
    static void Describe(Schema& schema);

private:
    void OnStart() override;
    void OnUpdate() override;
    void ReadType(DataNode node);

    COIN_TYPE _type = COIN_TYPE::DEFAULT;
    Ref<Label> _text;
    int _lastValue = -1;
};

}  // namespace brimbo
