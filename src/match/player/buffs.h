#pragma once

#include <utility>

#include "foundation/tables/records.h"

namespace brimbo {

/// The power-ups that a character has running.
class Buffs {
public:
    /// Taking a buff that is already running starts its time afresh.
    void Start(const Item_Data& item) { Set(item._buffType, {&item, item._time}); }
    void End(BUFF_TYPE type) { Set(type, {}); }

    bool Has(BUFF_TYPE type) const { return SlotOf(type) && (this->*SlotOf(type)).item; }
    /// The item's power while the buff runs, else 1.
    float Factor(BUFF_TYPE type) const { return Has(type) ? (this->*SlotOf(type)).item->_power : 1; }

    /// Lets `seconds` pass, and calls `onEnd(type)` for each buff that runs out.
    void Tick(float seconds, auto onEnd) {
        for (Buff* buff : {&_speedBuff, &_shootBuff, &_horizonBuff, &_punchBuff}) {
            if (!buff->item) continue;
            buff->timer -= seconds;
            if (buff->timer <= 0) onEnd(std::exchange(*buff, {}).item->_buffType);
        }
    }

private:
    struct Buff {
        const Item_Data* item = nullptr;  ///< Null while the buff is off.
        float timer = 0;                  ///< Seconds left.
    };

    /// Null for NONE.
    static Buff Buffs::*SlotOf(BUFF_TYPE type) {
        switch (type) {
            case BUFF_TYPE::SPEED_UP: return &Buffs::_speedBuff;
            case BUFF_TYPE::POWER_SHOOT: return &Buffs::_shootBuff;
            case BUFF_TYPE::PRECISION_SHOOT: return &Buffs::_horizonBuff;
            case BUFF_TYPE::POWER_PUNCH: return &Buffs::_punchBuff;
            default: return nullptr;
        }
    }
    void Set(BUFF_TYPE type, Buff buff) {
        if (const auto slot = SlotOf(type)) this->*slot = buff;
    }

    Buff _speedBuff;
    Buff _shootBuff;
    Buff _horizonBuff;
    Buff _punchBuff;
};

}  // namespace brimbo
