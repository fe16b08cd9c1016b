/*
 * Binds the menu's named actions to methods: one toggles the emoji list, and another sends the
 * chosen emoji to all through the human's view.
 */
#include "match/hud/menu_ui.h"

#include "engine/scene/schema.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_scene.h"
#include "match/player/player.h"

namespace brimbo {

void MenuUI::Describe(Schema& schema) {
    schema.Field("emojiList", &MenuUI::_emojiList)
        .Action("Option", &PlayScene::Option)
        .Action("EmojiUIEnable", &MenuUI::EmojiUIEnable)
        .Action("OnClickEmoji", &MenuUI::OnClickEmoji);
}

void MenuUI::EmojiUIEnable() {
    _emojiList->SetActive(!_emojiList->ActiveSelf());
}

void MenuUI::OnClickEmoji(int id) {
    // Without a local human the click does nothing.
    if (const Player* human = ObjectManager::GetPlayer()) human->View()->Call("RPCEmoji", Target::ALL, id);
}

}  // namespace brimbo
