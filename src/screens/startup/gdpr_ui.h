#pragma once

#include "screens/widgets/account_window.h"

namespace brimbo {

/// The consent that players in Europe are asked for before the title menu. The only other way out ends the game.
class GDPRUI : public AccountWindow {
public:
    static void Describe(Schema& schema);

    void OK() { Finish(true); }
    void Close() override;
    void Back() override {}
    void ShowTerm();
};

}  // namespace brimbo
