/*
 * Registers the component classes of the match, each under a string that spells its class name.
 * InstallMatch lists the flow, camera, pitch, ball and player components itself and leaves the
 * cast, the items and the HUD to install functions of their own, so one call covers them all.
 */
#include "match/install.h"

#include "engine/scene/schema.h"
#include "match/ball/ball.h"
#include "match/camera/camera_facing_billboard.h"
#include "match/camera/camera_move.h"
#include "match/cast/install.h"
#include "match/event_relays.h"
#include "match/flow/play_scene.h"
#include "match/hud/install.h"
#include "match/items/install.h"
#include "match/pitch/fence.h"
#include "match/pitch/goal.h"
#include "match/pitch/keeper.h"
#include "match/pitch/markers.h"
#include "match/pitch/skybox_rotation.h"
#include "match/player/character_animation.h"
#include "match/player/character_part.h"
#include "match/player/player.h"
#include "match/player/player_floor_ui.h"

namespace brimbo {

void InstallMatch() {
    RegisterComponent<PlayScene>("PlayScene");
    RegisterComponent<CameraMove>("CameraMove");
    RegisterComponent<CameraFacingBillboard>("CameraFacingBillboard");
    RegisterComponent<AnimationCallback>("AnimationCallback");
    RegisterComponent<EventReceiver>("EventReceiver");

    // The name and the type are given separately, so renaming a class does not change the name it
    // is registered under.
    RegisterComponent<MoveRegion>("MoveRegion");
    RegisterComponent<DropRegion>("DropRegion");
    RegisterComponent<SpawnRegion>("SpawnRegion");
    RegisterComponent<Goal>("Goal");
    RegisterComponent<KeeperPatrol>("KeeperPatrol");
    RegisterComponent<PunchDevice>("PunchDevice");
    RegisterComponent<Fence>("Fence");
    RegisterComponent<SkyboxRotation>("SkyboxRotation");

    RegisterComponent<Ball>("Ball");
    RegisterComponent<BallObstacle>("BallObstacle");

    RegisterComponent<Player>("Player");
    RegisterComponent<PlayerFloorUI>("PlayerFloorUI");
    RegisterComponent<CharacterPart>("CharacterPart");
    RegisterComponent<CharacterAnimation>("CharacterAnimation");

    // A new component of one of these three areas belongs in that area's function, which keeps
    // each area to one list.
    InstallCast();
    InstallItems();
    InstallHud();
}

}  // namespace brimbo
