/*
 * Dresses a figure through its renderer's look and two shirt objects, which Describe binds by
 * field name.
 */
#include "match/cast/team_kit.h"

#include "engine/render/model_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/schema.h"

namespace brimbo {

void TeamKit::Describe(Schema& schema) {
    schema.Field("renderer", &TeamKit::_renderer);
    schema.Field("homeShirt", &TeamKit::_homeShirt).Field("awayShirt", &TeamKit::_awayShirt);
}

void TeamKit::Wear(bool away) {
    _renderer->Look().team = Palette::Get(away ? "away" : "home");
    // The two calls take opposite values, so one shirt replaces the other.
    _homeShirt->SetActive(!away);
    _awayShirt->SetActive(away);
}

void TeamKit::ShowValue(float flash) {
    _renderer->Look().flash = Color{}.WithAlpha(flash);
}

}  // namespace brimbo
