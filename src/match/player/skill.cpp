/*
 * Maps a skin's id to its one skill through a fixed table.
 */
#include "match/player/skill.h"

#include <utility>

namespace brimbo {

// The match is exact, case included. An id that is not in the table gives NONE and raises no
// error, so a new skin with a skill needs its row here.
SKILL SkillOf(std::string_view skinID) {
    static constexpr std::pair<std::string_view, SKILL> SKILLS[] = {
        {"malek", SKILL::HOVER_KICK},
        {"ironarmor", SKILL::DIVE_KICK},
        {"sonic", SKILL::TORNADO},
        {"tamsk", SKILL::DOUBLE_JUMP},
        {"trudo", SKILL::LUNGE_KICK},
        {"osvar", SKILL::STEP_OVER},
        {"vq", SKILL::AIR_DASH},
        {"gentleman", SKILL::LEVITATION},
        {"unknown", SKILL::BACK_FLIP_SHOT},
        {"father", SKILL::FORCE_PUSH},
        {"vasimo", SKILL::DODGE},
        {"terminator", SKILL::SHIELD},
        {"dwerl", SKILL::POWER_PUNCH},
        {"gorvina", SKILL::KICK_OFF_WEAPON},
        {"maid", SKILL::SHORT_DASH},
        {"nova", SKILL::FAST_THROW},
    };
    for (const auto& [id, skill] : SKILLS) {
        if (id == skinID) return skill;
    }
    return SKILL::NONE;
}

}  // namespace brimbo
