/*
 * Removes drafts and then starts the managers one after another in a fixed order.
 */
#include "app/startup.h"

#include "foundation/files/local_files.h"
#include "foundation/option_manager.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/data_manager.h"
#include "foundation/text/string_manager.h"
#include "services/platform/platform_manager.h"
#include "services/platform/plugin.h"
#include "services/server_manager.h"

namespace brimbo {

// The order of the lines is the only record of which manager depends on which. Put a new one below
// those that its Initialize uses, and check the later ones before moving a line.
void StartManagers() {
    Util::RemoveDrafts();
    OptionManager::Initialize();
    StringManager::Initialize();
    DataManager::Initialize();
    UserManager::Initialize();
    PopupManager::Initialize();
    ResourceManager::Initialize();
    ServerManager::Initialize();
    PlatformManager::Initialize();
    SoundManager::Initialize();
    Plugin::Initialize();
}

}  // namespace brimbo
