/*
 * Binds each play-screen widget class to a string name through the engine's component
 * registration. Each name repeats the class name as plain text, so renaming a class does not
 * change the name it is registered under. EdgeMarker does not appear, as its working methods are
 * protected and meant for derived classes.
 */
#include "match/hud/install.h"

#include "engine/scene/schema.h"
#include "match/hud/buff_ui.h"
#include "match/hud/celebration_select_ui.h"
#include "match/hud/key_hint_ui.h"
#include "match/hud/menu_ui.h"
#include "match/hud/nickname_ui.h"
#include "match/hud/pad_button_ui.h"
#include "match/hud/pad_ui.h"
#include "match/hud/player_status_ui.h"
#include "match/hud/raider_ui.h"
#include "match/hud/result_ui.h"
#include "match/hud/skip_ui.h"
#include "match/hud/squad_ui.h"
#include "match/hud/team_card_ui.h"
#include "match/hud/time_score_ui.h"

namespace brimbo {

// No call uses another's result; the list is kept in alphabetical order.
void InstallHud() {
    RegisterComponent<BuffUI>("BuffUI");
    RegisterComponent<CelebrationSelectUI>("CelebrationSelectUI");
    RegisterComponent<GoalMarkerUI>("GoalMarkerUI");
    RegisterComponent<KeyHintUI>("KeyHintUI");
    RegisterComponent<MenuUI>("MenuUI");
    RegisterComponent<NicknameUI>("NicknameUI");
    RegisterComponent<PadButtonUI>("PadButtonUI");
    RegisterComponent<PadUI>("PadUI");
    RegisterComponent<PlayerStatusUI>("PlayerStatusUI");
    RegisterComponent<RaiderUI>("RaiderUI");
    RegisterComponent<ResultUI>("ResultUI");
    RegisterComponent<SkipUI>("SkipUI");
    RegisterComponent<SquadUI>("SquadUI");
    RegisterComponent<TeamCardUI>("TeamCardUI");
    RegisterComponent<TimeScoreUI>("TimeScoreUI");
}

}  // namespace brimbo
