/*
 * Starts the game in a sandbox, puts prefabs, typed text and popups on show one after another, and
 * saves a screenshot of each. All the pictures come from one running game, so a window or popup is
 * put away before the next step.
 */
#include "scenario/kit_gallery.h"

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "foundation/popups/popup_manager.h"
#include "scenario/frames.h"
#include "scenario/gallery.h"
#include "scenario/user.h"

namespace brimbo {

void TakeKitPictures(const Gallery& gallery) {
    const StartedSandbox sandbox(gallery.sandbox);
    const auto shoot = [&](std::string_view name) {
        // Whatever was just opened gets a second of frames before its picture.
        RunSeconds(1);
        Renderer::SaveScreenshot(gallery.PathFor(name));
    };

    Template::Get("Prefab/Gallery/KitPage").Instantiate();
    shoot("kit_parts");

    SceneObject& window = Template::Get("Prefab/Gallery/KitWindow").Instantiate();
    User::Type("Password", "secret");
    User::Type("Name", "Brimbo 브림보 ブリンボ");
    shoot("kit_scripts");
    window.SetActive(false);

    PopupManager::OkCancelPopUp("network_error", nullptr);
    shoot("kit_question");
    PopupManager::ResetAll();

    PopupManager::EnableLoadingUI();
    shoot("kit_loading");
}

}  // namespace brimbo
