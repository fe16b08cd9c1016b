#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/text/string_manager.h"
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

    // What the server's limits tell a player, each in its own words.
    const std::pair<const char*, std::string> refusals[] = {
        {"kit_refusal_new_players", StringManager::GetString("too_many_new_players", 10)},
        {"kit_refusal_passwords", StringManager::GetString("too_many_tries", 15)},
        {"kit_refusal_full", StringManager::GetString("server_full")},
        {"kit_refusal_storage", StringManager::GetString("storage_full")},
        {"kit_refusal_newcomers", StringManager::GetString("newcomers_full_days", 7)},
        {"kit_refusal_newcomers_hours", StringManager::GetString("newcomers_full", 5)},
        {"kit_refusal_newcomers_ceiling", StringManager::GetString("newcomers_full_later")},
        {"kit_refusal_passwords_untold", StringManager::GetString("too_many_tries_later")},
        {"kit_sign_in_refused", StringManager::GetString("invalid_login")},
        {"kit_refusal_rooms", StringManager::GetString("rooms_too_many")},
        {"kit_refusal_other_version", StringManager::GetString("rooms_other_version")}};
    for (const auto& [name, text] : refusals) {
        PopupManager::OkPopUp(text);
        gallery.Shoot(name);
        PopupManager::ResetAll();
    }

    PopupManager::EnableLoadingUI();
    gallery.Shoot("kit_loading");
}

}  // namespace brimbo
