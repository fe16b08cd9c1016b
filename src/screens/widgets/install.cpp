/*
 * Registers the shared widgets under the names by which templates ask for them. A new widget needs
 * its include and a line here, and renaming a string means changing the templates that use it.
 */
#include "screens/widgets/install.h"

#include "engine/scene/schema.h"
#include "screens/widgets/card_bar.h"
#include "screens/widgets/currency_ui.h"
#include "screens/widgets/current_coin_ui.h"
#include "screens/widgets/preview_model.h"
#include "screens/widgets/progress_bar.h"
#include "screens/widgets/safe_area_controller.h"
#include "screens/widgets/shown_only_if.h"
#include "screens/widgets/skin_icon.h"
#include "screens/widgets/touch_sensitive.h"

namespace brimbo {
namespace {

/// Does nothing: a place for a template to hang a component that is still to be written.
class NewBehaviourScript : public Component {};

}  // namespace

void InstallWidgets() {
    RegisterComponent<CardBar>("CardBar");
    RegisterComponent<CurrencyUI>("CurrencyUI");
    RegisterComponent<CurrentCoinUI>("CurrentCoinUI");
    RegisterComponent<KoreaOnlyUI>("KoreaOnlyUI");
    RegisterComponent<LinkOnlyUI>("LinkOnlyUI");
    // The class is local to this file, so its registered name is the only way to reach it from
    // elsewhere.
    RegisterComponent<NewBehaviourScript>("NewBehaviourScript");
    RegisterComponent<PreviewModel>("PreviewModel");
    RegisterComponent<ProgressBar>("ProgressBar");
    RegisterComponent<SafeAreaController>("SafeAreaController");
    // Unlike SafeAreaController, which fits a panel to the safe area, this one hides its object on
    // creation.
    RegisterComponent<SafeAreaUI>("SafeAreaUI");
    RegisterComponent<SkinIcon>("SkinIcon");
    RegisterComponent<TouchSensitive>("TouchSensitive");
}

}  // namespace brimbo
