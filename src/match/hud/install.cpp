#include "match/hud/install.h"

#include "engine/scene/schema.h"
#include "match/hud/buff_ui.h"
#include "match/hud/celebration_select_ui.h"
#include "match/hud/key_hint_ui.h"
#include "match/hud/nickname_ui.h"
#include "match/hud/pad_button_ui.h"
#include "match/hud/pad_ui.h"
#include "match/hud/result_ui.h"
#include "match/hud/skip_ui.h"
#include "match/hud/time_score_ui.h"

namespace brimbo {

void InstallHud() {
    RegisterComponent<BuffUI>("BuffUI");
    RegisterComponent<CelebrationSelectUI>("CelebrationSelectUI");
    RegisterComponent<NicknameUI>("NicknameUI");
    RegisterComponent<KeyHintUI>("KeyHintUI");
    RegisterComponent<PadButtonUI>("PadButtonUI");
    RegisterComponent<PadUI>("PadUI");
    RegisterComponent<ResultUI>("ResultUI");
    RegisterComponent<SkipUI>("SkipUI");
    RegisterComponent<TimeScoreUI>("TimeScoreUI");
}

}  // namespace brimbo
