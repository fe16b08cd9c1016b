// Who stands on the lobby's pitch: the two mounted skins, and the other owned ones along the touchline.
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "foundation/profile/user_manager.h"
#include "foundation/tables/data_manager.h"
#include "screens/lobby/lobby_player.h"
#include "screens/lobby/main_scene.h"
#include "screens/widgets/figure.h"

namespace brimbo {
namespace {

SceneObject& PlaceFigure(const std::string& skin, const SceneObject& spot) {
    SceneObject& figure = Figure::Create(skin);
    figure.Position(spot.Position());
    figure.Rotation(spot.Rotation());
    // The shadow is a child of the figure and moves along with it.
    Template::Get("Prefab/Model/FigureShadow").Instantiate(&figure);
    return figure;
}

}  // namespace

void MainScene::ResetObject() {
    // Both are empty on the first call, before any figure has been built.
    for (const LobbyPlayer* figure : {_playerObj, _aiObj}) {
        if (figure) Figure::Dismiss(figure->Object());
    }
    // The list has to be empty before PlaceSubstitutes, which numbers the zones by its size.
    for (SceneObject* figure : std::exchange(_heatingList, {})) Figure::Dismiss(*figure);
    _playerObj = &PlaceFigure(UserManager::MySkinID(), *_playerPos).Add<LobbyPlayer>();
    _aiObj = &PlaceFigure(UserManager::AISkinID(), *_aiPos).Add<LobbyPlayer>();
    PlaceSubstitutes();
    // `must` is true because the practice may be stopped already, and the new figures still have
    // to go to their marks.
    StopAndResetLobbyProcess(true, true);
}

void MainScene::PlaceSubstitutes() {
    for (const std::string& skin : DataManager::GetSkinIDs()) {
        const bool playing = skin == UserManager::MySkinID() || skin == UserManager::AISkinID();
        if (playing || !UserManager::GetUserSkinData(skin)) continue;
        // Skins passed over use up no zone: if the first and third skins are mounted and the
        // second and fourth owned, those two stand in Zone1 and Zone2. When the zones run out, the
        // remaining skins are not shown.
        const SceneObject* zone = Object().Find(fmt::format("Zone{}", _heatingList.size() + 1));
        if (!zone) return;
        SceneObject& figure = PlaceFigure(skin, *zone);
        Figure::Idle(*figure.Get<Animator>());
        _heatingList.emplace_back(&figure);
    }
}

void MainScene::SendFiguresToMarks() {
    const auto send = [](LobbyPlayer* figure, Vec3 mark, const SceneObject& spot) {
        if (!figure) return;
        figure->Object().Position(mark);
        figure->Object().LocalRotation(spot.LocalRotation());
        figure->AnimationRelease();
    };
    // The player's figure goes back to the start of its run-up, while the other stands on its spot
    // itself.
    send(_playerObj, _playerStartPos, *_playerPos);
    send(_aiObj, _aiPos->Position(), *_aiPos);
}

}  // namespace brimbo
