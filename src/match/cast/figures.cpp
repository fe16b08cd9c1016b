/*
 * Finds a figure's template by skin id, with the default skin as the fallback, and passes moods on
 * to the animator.
 */
#include "match/cast/figures.h"

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "match/player/player.h"

namespace brimbo {

const Template& FigureOf(const std::string& skinID) {
    static const std::string FOLDER = "Prefab/Player/Character/";
    const Template* figure = Template::Find(FOLDER + skinID);
    return figure ? *figure : Template::Get(FOLDER + Player::DEFAULT_SKIN);
}

void ShowMood(Animator& figure, MOOD mood) {
    // The animator gets the enumerator's value, CALM as 0 up to GLUM as 3, so the order of MOOD
    // matters.
    figure.SetFloat("Mood", static_cast<float>(mood));
}

}  // namespace brimbo
