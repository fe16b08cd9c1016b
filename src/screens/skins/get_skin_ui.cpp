/*
 * Fills the presentation of one skin and starts the figure's animation, and OK then hides it and
 * reports to the caller. The figure itself is put on stage by the SkinInfoUI inside it.
 */
#include "screens/skins/get_skin_ui.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/data_manager.h"
#include "foundation/text/string_manager.h"
#include "screens/skins/preview.h"
#include "screens/skins/skin_info_ui.h"

namespace brimbo {

void GetSkinUI::Describe(Schema& schema) {
    schema.Field("title", &GetSkinUI::_title)
        .Field("nextCount", &GetSkinUI::_nextCount)
        .Field("upgrade", &GetSkinUI::_upgrade)
        .Field("countIcon", &GetSkinUI::_countIcon)
        .Field("info", &GetSkinUI::_info)
        .Action("OK", &GetSkinUI::OK);
}

void GetSkinUI::Initialize(const std::string& id, bool isNew, int nextCount, PopupCallback callback) {
    _callback = std::move(callback);
    _isNew = isNew;
    const std::string name = StringManager::GetString(id);
    _title->Text(_isNew ? StringManager::GetString("get_skin", name) : StringManager::GetString("up_skin", name));
    _upgrade->SetActive(!_isNew);
    _countIcon->SetActive(nextCount > 0);
    _nextCount->Text(std::to_string(nextCount));
    _info->Initialize(DataManager::GetSkinData(id), nullptr);
    // The animation has to follow _info's Initialize, which changes the figure and sets the
    // cameras. Setting them switches the confetti off, so confetti started earlier would be lost.
    _isNew ? Preview::AnimationNew() : Preview::AnimationUpgrade();
    SoundManager::PlayEffect("Sound/new_skin");
}

void GetSkinUI::OK() {
    Object().SetActive(false);
    // The callback is taken out before it runs, so it may call Initialize for the next skin
    // without its new callback being wiped.
    if (const PopupCallback callback = std::exchange(_callback, {})) callback(true);
}

}  // namespace brimbo
