/*
 * Builds a small stage for the result screen and films it. Show puts a double of each local player
 * on the stage, sets the mood and the weather by the lead, and joins the stage's camera to the
 * image on the screen through one shared texture.
 */
#include "match/hud/squad_ui.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/image.h"
#include "match/cast/figures.h"
#include "match/cast/team_kit.h"
#include "match/flow/object_manager.h"
#include "match/player/player.h"

namespace brimbo {
namespace {

constexpr int PICTURE_WIDTH = 400;
constexpr int PICTURE_HEIGHT = 260;
constexpr int PICTURE_DENSITY = 2;

void StandDouble(const Player& player, SceneObject& stage, int lead) {
    // The main character and its partner have a mark each, so the two doubles do not stand in one
    // place.
    SceneObject& figure = FigureOf(player.SkinID()).Instantiate(stage.Find(player.Main() ? "Main" : "Second"));
    figure.Get<TeamKit>()->Wear(player.Team() == TEAM_TYPE::AWAY);
    ShowMood(*figure.Get<Animator>(), MoodAtLead(lead));
}

}  // namespace

void SquadUI::Describe(Schema& schema) {
    schema.Field("picture", &SquadUI::_picture);
}

void SquadUI::Show(int lead) {
    SceneObject& stage = Template::Get("Prefab/Object/ResultStage").Instantiate();
    for (const Player* player : ObjectManager::GetPlayerList()) {
        if (player->OnLocalSide()) StandDouble(*player, stage, lead);
    }
    // A lead of 2 brings confetti, a lead of -2 drizzle, and a draw neither.
    stage.Find("Confetti")->SetActive(lead > 0);
    stage.Find("Drizzle")->SetActive(lead < 0);

    const auto film = std::make_shared<RenderTexture>(PICTURE_WIDTH, PICTURE_HEIGHT, PICTURE_DENSITY);
    stage.GetInChildren<Camera>()->Target(film);
    _picture->Source(film);
}

}  // namespace brimbo
