/*
 * Keeps the play scene's registry. OnCreate gathers what already stands in the scene, spawns the
 * local side and points the camera at it; characters register through AddPlayerList. Lookups
 * either walk a list in order or go by key through a map, and an entry whose object is gone counts
 * as not found. Some calls tolerate a missing registry, while the others need it to exist.
 */
#include "match/flow/object_manager.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "foundation/tables/data_manager.h"
#include "match/ball/ball.h"
#include "match/camera/camera_move.h"
#include "match/flow/character_spawn.h"
#include "match/pitch/goal.h"
#include "match/pitch/markers.h"
#include "match/player/player.h"

namespace brimbo {
namespace {

template <class T>
std::vector<Ref<T>> AllInScene() {
    const std::vector<T*> all = World::FindAll<T>();
    return {all.begin(), all.end()};
}

template <class T>
T* First(const std::vector<Ref<T>>& list, auto matches) {
    for (T* entry : list) {
        // A Ref in the list can be null, so it is tested before the condition sees it.
        if (entry && matches(*entry)) return entry;
    }
    return nullptr;
}

}  // namespace

void ObjectManager::Initialize() {
    AdoptOrCreate("ObjectManager", Lifetime::SCENE);
}

void ObjectManager::OnCreate() {
    // The count is static and outlives a registry, so it has to restart before the first spawn:
    // CreateAI refuses to spawn once it reaches FULL_PITCH.
    _playerCount = 0;
    for (Goal* goal : World::FindAll<Goal>()) _goalDic[goal->Team()] = goal;
    _moveRegion = AllInScene<MoveRegion>();
    _dropRegionList = AllInScene<DropRegion>();
    _ball = World::FindFirst<Ball>();
    _cameraMove = World::FindFirst<CameraMove>();

    // Needs the move regions gathered above, since the kick-off spots are looked up among them,
    // and sets the _player that the camera is given next.
    SpawnLocalSide();
    _cameraMove->SetTarget(&_player->Object());
    _aiSkinList = DataManager::GetSkinIDs();
    DrawAICelebrations();
}

Player* ObjectManager::GetPlayer(const Player* player) {
    // The first other character of the same side. The argument must not be null, as its team is
    // read.
    return First(GetPlayerList(), [=](Player& other) { return &other != player && other.Team() == player->Team(); });
}

Player* ObjectManager::GetPlayerByID(int id) {
    const Ref<Player>* player = _instance ? _instance->_playerDic.Find(id) : nullptr;
    // Null in two cases: the id was never registered, or its player no longer exists.
    return player ? player->Get() : nullptr;
}

Player* ObjectManager::GetMainPlayer(TEAM_TYPE team) {
    return First(GetPlayerList(), [=](Player& player) { return player.Team() == team && player.Main(); });
}

const std::vector<Ref<Player>>& ObjectManager::GetPlayerList() {
    // Gives callers a valid reference to an empty list when there is no registry.
    static const std::vector<Ref<Player>> NOBODY;
    return _instance ? _instance->_playerList : NOBODY;
}

void ObjectManager::AddPlayerList(Player* player) {
    if (!_instance || !player) return Log::Error("Add PlayerList Error!");
    ++_playerCount;
    _instance->_playerList.emplace_back(player);
    // A second registration under the same id takes over the map entry, while the list keeps both.
    _instance->_playerDic[player->PlayerID()] = player;
}

void ObjectManager::RemovePlayerList(const Player* player) {
    // The id is dropped only if the player was listed, so a repeated call does nothing. The player
    // count is not lowered here.
    if (_instance && std::erase(_instance->_playerList, player) > 0) _instance->_playerDic.Remove(player->PlayerID());
}

void ObjectManager::SetBall(Ball* ball) {
    _instance->_ball = ball;
}

Goal* ObjectManager::GetGoal(TEAM_TYPE team) {
    const Ref<Goal>* goal = _instance->_goalDic.Find(team);
    return goal ? goal->Get() : nullptr;
}

void ObjectManager::AddGoalList(Goal* goal) {
    _instance->_goalList.emplace_back(goal);
    _instance->_goalDic[goal->Team()] = goal;
}

void ObjectManager::AddItemList(Item* item) {
    if (item) _instance->_itemList.push_back(item);
}

void ObjectManager::RemoveItemList(const Item* item) {
    if (_instance) std::erase(_instance->_itemList, item);
}

DropRegion* ObjectManager::GetDropRegion(int index) {
    const auto& regions = GetDropRegion();
    // The signed size keeps the comparison with an int index sound, and a negative index gives
    // null.
    return index >= 0 && index < std::ssize(regions) ? regions[index].Get() : nullptr;
}

MoveRegion* ObjectManager::GetMoveRegion(REGION_HEIGHT row, REGION_WIDTH column) {
    // Clamping relies on the enumerators running in order from TOP to BOT and from HOME_GOAL to
    // AWAY_GOAL.
    row = std::clamp(row, REGION_HEIGHT::TOP, REGION_HEIGHT::BOT);
    column = std::clamp(column, REGION_WIDTH::HOME_GOAL, REGION_WIDTH::AWAY_GOAL);
    return First(GetMoveRegions(), [=](MoveRegion& cell) { return cell.Height() == row && cell.Width() == column; });
}

MoveRegion* ObjectManager::GetKickOffRegion(TEAM_TYPE team, int posNum) {
    // Any number other than MAIN lines up in the TOP_MID row.
    return GetMoveRegion(posNum == CharacterSpawn::MAIN ? REGION_HEIGHT::BOT_MID : REGION_HEIGHT::TOP_MID,
                         team == TEAM_TYPE::HOME ? REGION_WIDTH::HOME_GOAL : REGION_WIDTH::AWAY_GOAL);
}

void ObjectManager::PlayerMove(Vec3 direction) {
    if (Player* human = GetPlayer()) human->ControlMove(direction);
}

void ObjectManager::CelebrationEventStart(int id) {
    Player* star = GetPlayerByID(id);
    if (!star) return;
    // The target changes at once, but the view follows only after the camera's own delay of a
    // quarter of a second. An unknown id leaves the camera where it was.
    _instance->_cameraMove->SetTarget(&star->Object());
    _instance->_cameraMove->CelebrationCamera();
}

void ObjectManager::CelebrationEventEnd() {
    _instance->_cameraMove->SetTarget(&_instance->_player->Object());
    _instance->_cameraMove->DefaultCamera();
}

}  // namespace brimbo
