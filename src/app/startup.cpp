#include "app/startup.h"

#include "foundation/option_manager.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/data_manager.h"
#include "foundation/text/string_manager.h"

namespace brimbo {

void StartManagers() {
    OptionManager::Initialize();
    StringManager::Initialize();
    DataManager::Initialize();
    UserManager::Initialize();
    PopupManager::Initialize();
    ResourceManager::Initialize();
    SoundManager::Initialize();
}

}  // namespace brimbo
