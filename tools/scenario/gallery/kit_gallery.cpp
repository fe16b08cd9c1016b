#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "foundation/popups/popup_manager.h"
#include "scenario/gallery/picture_sets.h"
#include "scenario/user.h"

namespace brimbo {

void TakeKitPictures(const Gallery& gallery) {
    const StartedSandbox sandbox(gallery.sandbox);
    Template::Get("Prefab/Gallery/KitPage").Instantiate();
    gallery.Shoot("kit_parts");

    SceneObject& window = Template::Get("Prefab/Gallery/KitWindow").Instantiate();
    User::Type("Password", "secret");
    User::Type("Name", "Brimbo 브림보 ブリンボ");
    gallery.Shoot("kit_scripts");
    window.SetActive(false);

    PopupManager::OkCancelPopUp("network_error", nullptr);
    gallery.Shoot("kit_question");
    PopupManager::ResetAll();

    PopupManager::OkPopUp("reserve_reward");
    gallery.Shoot("kit_notice");
    PopupManager::ResetAll();

    PopupManager::OkPopUp("rooms_other_version");  // among the longest of its kind
    gallery.Shoot("kit_long_notice");
    PopupManager::ResetAll();

    PopupManager::EnableLoadingUI();
    gallery.Shoot("kit_loading");
}

}  // namespace brimbo
