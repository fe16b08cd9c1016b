#pragma once

#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "foundation/popups/popup_common_ui.h"

namespace brimbo {

/// Explains the leagues and their points. All that it says is in its template.
class LeagueInfoUI : public PopupCommonUI {
public:
    static void Describe(Schema& schema) {
        PopupCommonUI::Describe(schema);
        schema.Field("leagePoint", &LeagueInfoUI::_leagePoint);
    }

private:
    std::vector<Ref<Label>> _leagePoint;  ///< What each league asks for.
};

}  // namespace brimbo
