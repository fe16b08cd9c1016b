#pragma once

#include <cstdint>

namespace brimbo {

class Label;

/// Shows the time that is left of the shop's day, which ends at midnight UTC.
class ShopCountdown {
public:
    /// 0 once the day is over.
    static int64_t SecondsLeft();

    /// Cheap enough for every frame.
    void ShowOn(Label& label);

private:
    int64_t _shown = -1;
};

}  // namespace brimbo
