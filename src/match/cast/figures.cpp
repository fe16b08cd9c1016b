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

void ActResult(Animator& figure, int lead) {
    figure.SetBool("Win", lead > 0);
    figure.SetBool("Draw", lead == 0);
    figure.SetBool("Lose", lead < 0);
}

}  // namespace brimbo
