#pragma once

#include <string>
#include <vector>

#include "base/math.h"
#include "base/ordered_map.h"
#include "foundation/manager.h"
#include "match/match_types.h"

namespace brimbo {

class Ball;
class CameraMove;
class DropRegion;
class Goal;
class Item;
class MoveRegion;
class Player;
struct RoomValues;

/// The play scene's registry of characters, goals, items and markers, and the spawner of what this client owns.
/// Lists are in the order of registration, which settles every "first". A lookup that finds nothing gives null.
class ObjectManager : public Manager<ObjectManager> {
public:
    static constexpr const char* PLAYER_PREFAB = "Prefab/Player/Player";
    static constexpr const char* AIPLAYER_PREFAB = "Prefab/Player/AIPlayer";
    /// Two against two.
    static constexpr int FULL_PITCH = 4;

    /// Creating the registry spawns the local human and its partner.
    static void Initialize();
    /// Throws BadMessage outside the play scene: a peer can send a spawn while we are still waiting in the lobby.
    static void RequirePitch();

    /// The local human.
    static Player* GetPlayer() { return _instance ? _instance->_player.Get() : nullptr; }
    /// The local human's side.
    static TEAM_TYPE LocalTeam() { return _instance->_localTeam; }
    /// That character's teammate.
    static Player* GetPlayer(const Player* player);
    static Player* GetPlayerByID(int id);
    static Player* GetMainPlayer(TEAM_TYPE team);
    /// Empty outside a match.
    static const std::vector<Ref<Player>>& GetPlayerList();
    static void AddPlayerList(Player* player);
    static void RemovePlayerList(const Player* player);
    /// The registrations so far, less two for each leaver. No AI is spawned while it is FULL_PITCH or more.
    static int PlayerCount() { return _playerCount; }
    static void PlayerCount(int count) { _playerCount = count; }

    static Ball* GetBall() { return _instance ? _instance->_ball.Get() : nullptr; }
    static void SetBall(Ball* ball);

    /// The goal that this side defends.
    static Goal* GetGoal(TEAM_TYPE team);
    /// The goal that this side attacks.
    static Goal* GetTargetGoal(TEAM_TYPE team) { return GetGoal(Opponent(team)); }
    static const OrderedMap<TEAM_TYPE, Ref<Goal>>& GetGoal() { return _instance->_goalDic; }
    static const std::vector<Ref<Goal>>& GetGoalList() { return _instance->_goalList; }
    static void AddGoalList(Goal* goal);

    static const std::vector<Item*>& GetItemList() { return _instance->_itemList; }
    /// An item takes itself off the list before it goes.
    static void AddItemList(Item* item);
    static void RemoveItemList(const Item* item);

    static const std::vector<Ref<DropRegion>>& GetDropRegion() { return _instance->_dropRegionList; }
    static DropRegion* GetDropRegion(int index);
    static const std::vector<Ref<MoveRegion>>& GetMoveRegions() { return _instance->_moveRegion; }
    /// A cell beyond the grid's edge counts as the cell on the edge.
    static MoveRegion* GetMoveRegion(REGION_HEIGHT row, REGION_WIDTH column);
    /// Where that character of that side lines up.
    static MoveRegion* GetKickOffRegion(TEAM_TYPE team, int posNum);

    /// Spawns the two opponents of a match against AI.
    static void CreateAI();
    /// Spawns one of them, with a drawn skin and level.
    static void CreateAI(TEAM_TYPE team, int posNum);
    /// `data` is a CharacterSpawn's.
    static void CreateAI(TEAM_TYPE team, int posNum, RoomValues data);
    /// Spawns an item box within a few steps of the point. For the master.
    static void CreateItem(Vec3 position);
    /// Three celebrations that the local user has not mounted.
    static const std::vector<int>& GetAICelebration() { return _instance->_aiCelebList; }

    /// One frame of the local human's movement.
    static void PlayerMove(Vec3 direction);

    /// Swings the camera down to that character, and back to the local human.
    static void CelebrationEventStart(int id);
    static void CelebrationEventEnd();

private:
    void OnCreate() override;
    void SpawnLocalSide();
    void DrawAICelebrations();

    static inline int _playerCount = 0;

    TEAM_TYPE _localTeam = TEAM_TYPE::HOME;
    Ref<Ball> _ball;
    Ref<Player> _player;
    Ref<CameraMove> _cameraMove;
    std::vector<Ref<Player>> _playerList;
    OrderedMap<int, Ref<Player>> _playerDic;
    std::vector<Ref<Goal>> _goalList;
    OrderedMap<TEAM_TYPE, Ref<Goal>> _goalDic;
    std::vector<Item*> _itemList;
    std::vector<Ref<DropRegion>> _dropRegionList;
    std::vector<Ref<MoveRegion>> _moveRegion;

    std::vector<int> _aiCelebList;
    std::vector<std::string> _aiSkinList;  ///< The skins that no AI opponent wears yet.
    std::string _aiTeamName;
};

}  // namespace brimbo
