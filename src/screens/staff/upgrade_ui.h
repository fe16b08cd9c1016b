#pragma once

#include "base/signal.h"
#include "foundation/popups/popup_common_ui.h"

namespace brimbo {

struct StaffData;

/// The staff window: a band for each member of staff, with the upgrades that they offer.
class UpgradeUI : public PopupCommonUI {
public:
    static void Describe(Schema& schema);

    /// Redraws the cells from the profile.
    void Initialize();

    static inline Ref<UpgradeUI> _instance;

private:
    void OnCreate() override;
    void OnStart() override;
    void AddGroup(const StaffData& group);

    Ref<SceneObject> _listParent;
    Subscription _dataRead;
};

}  // namespace brimbo
