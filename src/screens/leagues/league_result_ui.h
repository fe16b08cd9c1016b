#pragma once

#include "foundation/popups/popup_common_ui.h"

namespace brimbo {

/// Tells of a promotion or a relegation.
class LeagueResultUI : public PopupCommonUI {
public:
    static void Describe(Schema& schema);

    /// Shows the badge for the profile's match points.
    void Initialize();
    /// Gives a match point back for a video watched to its end.
    void Rollback();
    /// Closes the popup once the points are saved.
    void SaveData();

private:
    Ref<SceneObject> _bronzeLeague;
    Ref<SceneObject> _silverLeague;
    Ref<SceneObject> _goldLeague;
};

}  // namespace brimbo
