/*
 * Registers the CelebrationUI component under the name that its templates use.
 */
#include "screens/celebrations/install.h"

#include "engine/scene/schema.h"
#include "screens/celebrations/celebration_ui.h"

namespace brimbo {

void InstallCelebrations() {
    RegisterComponent<CelebrationUI>("CelebrationUI");
}

}  // namespace brimbo
