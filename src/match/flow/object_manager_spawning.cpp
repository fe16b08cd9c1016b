/*
 * Spawns characters and item boxes through RoomClient, and draws the skins, levels and
 * celebrations of the AI. SpawnLocalSide and DrawAICelebrations run while the registry is being
 * created. The CreateAI overloads form a chain: the first picks a shared name, the second adds
 * skin and level, and the last checks the player count and spawns. The partner enters at the last
 * one with data of its own.
 */
#include "base/random.h"
#include "engine/audio/audio_source.h"
#include "foundation/profile/user_manager.h"
#include "foundation/project_global.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/data_manager.h"
#include "match/flow/character_spawn.h"
#include "match/flow/object_manager.h"
#include "match/flow/room_properties.h"
#include "match/pitch/markers.h"
#include "match/pitch/pitch.h"
#include "match/player/player.h"
#include "online/rooms/room_client.h"

namespace brimbo {
namespace {

constexpr int AI_CELEBRATIONS = 3;
/// The AI draws from the celebrations up to this id.
constexpr int LAST_AI_CELEBRATION = 7;
/// How far from its marker a box may land, along each axis.
constexpr float DROP_SCATTER = 5;

template <class T>
T TakeAtRandom(std::vector<T>& pool) {
    // The upper bound is exclusive, so the draw stays inside the pool, which must not be empty.
    const auto drawn = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
    // Moved out first, because erasing invalidates the iterator.
    T value = std::move(*drawn);
    pool.erase(drawn);
    return value;
}

int DrawLevel(int lowest, int highest) {
    // One is added because the bound is exclusive: DrawLevel(2, 6) can give 6.
    return Random::Range(lowest, highest + 1);
}

// The bands do not overlap, and their top of 19 is well below the MAX_LEVEL that
// CharacterSpawn::Read accepts.
int DrawOpponentLevel() {
    if (ProjectGlobal::IsTest() || UserManager::GetMatchingAI()) return 1;
    switch (UserManager::GetMatchingLevel()) {
        case MATCH_LEVEL::MIDDLE: return DrawLevel(2, 6);
        case MATCH_LEVEL::HIGH: return DrawLevel(7, 11);
        case MATCH_LEVEL::BEST: return DrawLevel(12, 19);
        default: return 1;
    }
}

SceneObject* SpawnCharacter(const char* prefab, TEAM_TYPE team, int posNum, RoomValues data) {
    const Vec3 spot = ObjectManager::GetKickOffRegion(team, posNum)->Position();
    SceneObject* character = RoomClient::Spawn(prefab, spot, Quat(), std::move(data));
    // A spawn can yield null, and then there is nothing to turn towards the centre.
    if (character) character->LookAt(Pitch::CENTRE);
    return character;
}

}  // namespace

void ObjectManager::SpawnLocalSide() {
    const RoomPlayer& user = RoomClient::LocalPlayer();
    // Any value but 0 counts as away.
    _localTeam = user.properties.Int(PlayerProperties::TEAM) == 0 ? TEAM_TYPE::HOME : TEAM_TYPE::AWAY;

    const CharacterSpawn human{_localTeam, CharacterSpawn::MAIN};
    SceneObject* object = SpawnCharacter(PLAYER_PREFAB, human.team, human.posNum, human.ForUser());
    _player = object->Get<Player>();
    SoundManager::SetListener(&object->Add<AudioListener>());

    const int level = BoostedLevelUnder(user.properties, PlayerProperties::AI_LEVEL);
    // The partner bears the user's nickname and no skin id; its level is the user's AI level plus
    // the bonus, at most MAX_LEVEL.
    const CharacterSpawn partner{_localTeam, CharacterSpawn::SECOND, user.nickname, "", level};
    CreateAI(partner.team, partner.posNum, partner.ForAI());
}

void ObjectManager::DrawAICelebrations() {
    std::vector<int> unmounted;
    for (int id = 1; id <= LAST_AI_CELEBRATION; ++id) {
        if (!UserManager::IsMountedCelebration(id)) unmounted.push_back(id);
    }
    // Each draw leaves the pool, so the three differ. That takes at least three unmounted ids, so
    // at most four of the seven may be mounted.
    for (int i = 0; i < AI_CELEBRATIONS; ++i) _aiCelebList.push_back(TakeAtRandom(unmounted));
}

void ObjectManager::RequirePitch() {
    if (!_instance) throw BadMessage("there is no match to spawn into");
}

void ObjectManager::CreateAI() {
    // Drawn once and before the two calls, which both read it, so the opponents share a name.
    _instance->_aiTeamName = DataManager::GetRandomNickname();
    CreateAI(Opponent(LocalTeam()), CharacterSpawn::MAIN);
    CreateAI(Opponent(LocalTeam()), CharacterSpawn::SECOND);
}

void ObjectManager::CreateAI(TEAM_TYPE team, int posNum) {
    std::vector<std::string>& unworn = _instance->_aiSkinList;
    // A drawn skin leaves the list, so the second opponent draws from what remains; an empty list
    // gives the default skin.
    const std::string skinID = unworn.empty() ? Player::DEFAULT_SKIN : TakeAtRandom(unworn);
    CreateAI(team, posNum, CharacterSpawn{team, posNum, _instance->_aiTeamName, skinID, DrawOpponentLevel()}.ForAI());
}

void ObjectManager::CreateAI(TEAM_TYPE team, int posNum, RoomValues data) {
    // With FULL_PITCH or more counted, the request is dropped silently. The count rises in
    // AddPlayerList, not here.
    if (_playerCount < FULL_PITCH) SpawnCharacter(AIPLAYER_PREFAB, team, posNum, std::move(data));
}

void ObjectManager::CreateItem(Vec3 position) {
    // Each axis is drawn separately and the height is kept: a marker at x = 10 puts the box
    // between 5 and 15.
    position.x += Random::Range(-DROP_SCATTER, DROP_SCATTER);
    position.z += Random::Range(-DROP_SCATTER, DROP_SCATTER);
    RoomClient::SpawnRoomObject("Prefab/Object/randombox", position, Quat());
}

}  // namespace brimbo
