#pragma once

#include <array>
#include <utility>

#include "foundation/tables/records.h"

namespace brimbo {

/// The power-ups that a character has running.
class Buffs {
public:
    /// Taking a buff that is already running starts its time afresh.
    void Start(const Item_Data& item) {
        if (item._buffType != BUFF_TYPE::NONE) _buffs[Slot(item._buffType)] = {&item, item._time};
    }
    void End(BUFF_TYPE type) { _buffs[Slot(type)] = {}; }

    bool Has(BUFF_TYPE type) const { return _buffs[Slot(type)].item != nullptr; }
    /// The item's power while the buff runs, else 1.
    float Factor(BUFF_TYPE type) const { return Has(type) ? _buffs[Slot(type)].item->_power : 1; }

    /// Lets `seconds` pass, and calls `onEnd(type)` for each buff that runs out.
    void Tick(float seconds, auto onEnd) {
        for (Buff& buff : _buffs) {
            if (!buff.item || (buff.timer -= seconds) > 0) continue;
            onEnd(std::exchange(buff, {}).item->_buffType);
        }
    }

private:
    struct Buff {
        const Item_Data* item = nullptr;
        float timer = 0;
    };

    static size_t Slot(BUFF_TYPE type) { return static_cast<size_t>(type) - static_cast<size_t>(BUFF_TYPE::SPEED_UP); }

    std::array<Buff, 4> _buffs;
};

}  // namespace brimbo
