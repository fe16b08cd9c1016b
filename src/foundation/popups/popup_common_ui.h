#pragma once

#include "engine/scene/component.h"

namespace brimbo {

/// The base of every popup window. Whoever shows one registers it with PopupManager::Popup.
class PopupCommonUI : public Component {
public:
    /// Declares the actions "Back" and "Close".
    static void Describe(Schema& schema);

    /// What the back key does.
    virtual void Back() { Close(); }
    /// Gives the window back to its pool.
    virtual void Close();
};

}  // namespace brimbo
