/*
 * Registers four component classes, each under its own class name, then gives Ui two hooks: a text
 * lookup that asks StringManager on each call, and a click handler in SoundManager that stays
 * connected for good.
 */
#include "foundation/install.h"

#include "engine/scene/schema.h"
#include "engine/ui/ui.h"
#include "foundation/popups/ok_cancel_ui.h"
#include "foundation/sound/audio_mixer.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/text/string_manager.h"
#include "foundation/text/string_text_ui.h"

namespace brimbo {

void InstallFoundation() {
    RegisterComponent<AudioMixer>("AudioMixer");
    RegisterComponent<OkCancelUI>("OkCancelUI");
    RegisterComponent<PopupCommonUI>("PopupCommonUI");
    RegisterComponent<StringTextUI>("StringTextUI");

    Ui::Translator([](std::string_view key) { return StringManager::GetString(key); });
    Ui::ClickSound().ConnectForever(SoundManager::ButtonClickSound);
}

}  // namespace brimbo
