/*
 * Registers the computer player's component under its own class name.
 */
#include "ai/install.h"

#include "ai/bt_aiplayer.h"
#include "engine/scene/schema.h"

namespace brimbo {

void InstallAI() {
    RegisterComponent<BT_AIPLAYER>("BT_AIPLAYER");
}

}  // namespace brimbo
