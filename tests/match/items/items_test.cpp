/*
 * Follows items from box to ground to hand to flight, first in a staged match and then against a
 * scripted peer. The offline cases place players at chosen distances, drop or create a weapon and
 * wait for a status or for objects to vanish. The online ones let the peer act as master or guest
 * and count which boxes, items and weapons exist afterwards, which shows whose calls take effect.
 * Positions matter throughout, because anyone standing near a lying item may pick it up.
 */
#include <gmock/gmock.h>

#include "engine/render/line_renderer.h"
#include "engine/scene/world.h"
#include "foundation/tables/data_manager.h"
#include "match/flow/object_manager.h"
#include "match/items/item.h"
#include "match/items/item_box.h"
#include "match/items/weapon.h"
#include "match/tuning.h"
#include "online/rooms/room_client.h"
#include "scenario/frames.h"
#include "support/scripted_peer.h"
#include "support/staged_match.h"

namespace brimbo {
namespace {

constexpr int BAT = 1001;
constexpr int SPEED_UP = 2001;
constexpr const char* BOX = "Prefab/Object/randombox";
constexpr const char* LYING_BAT = "Prefab/Object/Weapon/model_WEAPON_bat";
constexpr const char* HELD_BAT = "Prefab/Object/Weapon/weapon_bat";

template <class T>
size_t Count() {
    return World::FindAll<T>().size();
}

// The ID must be in the item table, as the lookup is dereferenced. The 0.3 seconds give a
// character close by the time to take the item.
void Drop(int itemId, Vec3 position) {
    Item::Create(*DataManager::GetItemDataByID(itemId), position);
    RunSeconds(0.3f);
}

class Items : public testing::Test, protected StagedMatch {
protected:
    Items() { Place(human, {0, 0, 0}); }

    // The weapon is in the hand as soon as Create returns, which is why it can be dereferenced
    // without running a frame.
    Weapon& ArmHuman() {
        Weapon::Create(BAT, human.PlayerID(), human.Position());
        return *human.Weapon();
    }
    // Stops at the first frame that shows the fall. Looking once after a fixed wait could miss it,
    // since a victim gets up again.
    bool GoesDown(const Player& victim) {
        return RunUntil([&] { return victim.Status() == PLAYER_STATUS::SLIDING; }, 1.5f);
    }
};

TEST_F(Items, ABoxBecomesOneItemAndEveryItemCanBeTaken) {
    ObjectManager::CreateItem({10, 0, 0});
    RunSeconds(2);
    EXPECT_EQ(Count<ItemBox>(), 0U);
    EXPECT_EQ(ObjectManager::GetItemList().size(), 1U);

    for (const auto& [id, item] : DataManager::GetItemData()) {
        Drop(id, {1, 0, 0});
        // The item from the box still lies at x = 10, out of reach. A count of 1 therefore means
        // that the dropped one has been taken.
        EXPECT_EQ(ObjectManager::GetItemList().size(), 1U) << item._name;
        if (item._type == ITEM_TYPE::BUFF) {
            EXPECT_TRUE(human.HasBuff(item._buffType)) << item._name;
        } else {
            ASSERT_TRUE(human.Weapon() && human.Weapon()->Data()._id == id) << item._name;
            // Frees the hand, or the next weapon in the table could not be picked up.
            human.Weapon()->Discard();
        }
    }
}

TEST_F(Items, AWeaponGoesToTheFirstFreeHandAndIsLostWithTheBall) {
    Place(partner, {0, 0, 3});
    Give(human);
    // The bat lies 1.5 from both players. The human's hands are full with the ball, so it goes to
    // the partner.
    Drop(BAT, {0, 0, 1.5f});
    EXPECT_FALSE(human.Weapon());
    ASSERT_TRUE(partner.Weapon());

    Drop(BAT, {0, 0, 1.5f});
    EXPECT_EQ(ObjectManager::GetItemList().size(), 1U) << "neither has a hand free";
    // Both move ten units off the bat that is still lying there. Left in place, the human would
    // pick it up once the ball is gone and spoil the count of weapons.
    Place(human, {-10, 0, 0});
    Place(partner, {10, 0, 0});
    Give(partner);
    EXPECT_FALSE(partner.Weapon());
    RunSeconds(0.6f);
    EXPECT_EQ(Count<Weapon>(), 0U);
}

TEST_F(Items, ASwingStaggersWhoeverIsInFrontAndKeepsTheWeapon) {
    ArmHuman();
    Place(rival, {2.2f, 0, 0});
    // Nearer than the rival but behind the human, so it is the direction that spares this one, not
    // the distance.
    Place(secondRival, {-1.6f, 0, 0});
    RunFrames(5);
    EXPECT_EQ(rival.Status(), PLAYER_STATUS::IDLE);
    // A small charge swings the weapon; the full charge of 1 used further down throws it.
    human.Attack(0.1f);
    RunFrames(5);
    EXPECT_EQ(rival.Status(), PLAYER_STATUS::HIT_ATTACK);
    EXPECT_EQ(secondRival.Status(), PLAYER_STATUS::IDLE);
    RunSeconds(1);
    EXPECT_TRUE(human.Weapon());
}

TEST_F(Items, TheAimStopsAtTheFirstCharacterAndTheThrowFellsOnlyThatOne) {
    Weapon& weapon = ArmHuman();
    Place(rival, {9, 0, -0.5f});
    Place(secondRival, {14, 0, -0.5f});
    weapon.SetLineRender({20, 0, -0.5f});
    const LineRenderer& line = *weapon.Object().GetInChildren<LineRenderer>();
    // The aim was set to x = 20 but ends about one unit short of the rival at 9, where the weapon
    // would touch.
    EXPECT_NEAR(line.Point(line.PointCount() - 1).x, 8, 0.5f);
    EXPECT_TRUE(World::Find("Target"));
    // The target mark lives on repeated calls to SetLineRender and disappears soon after they
    // stop.
    RunSeconds(0.2f);
    EXPECT_FALSE(World::Find("Target"));

    human.Attack(1);
    EXPECT_TRUE(GoesDown(rival));
    EXPECT_FALSE(human.Weapon());
    RunSeconds(0.7f);
    EXPECT_EQ(secondRival.Status(), PLAYER_STATUS::IDLE);
    EXPECT_EQ(Count<Weapon>(), 0U);
}

TEST_F(Items, EveryFlightEnds) {
    // Arms the human anew for each throw, because the last weapon has left the hand, and returns
    // where the flight ended on the ground. A flight still going after 2 seconds fails.
    const auto landing = [&](Vec3 target) {
        Weapon& weapon = ArmHuman();
        weapon.ThrowWeapon(target, false);
        EXPECT_TRUE(RunUntil([&] { return !weapon.Throwing(); }, 2));
        return Flat(weapon.Object().Position());
    };
    EXPECT_LT(Distance(landing({8, 0, 3}), {8, 0, 3}), 0.01f);
    EXPECT_NEAR(landing({0.6f, 0, 50}).z, 16.6f, 0.4f) << "at the wall";
    Place(human, {20, 0, 5});
    EXPECT_NEAR(landing({40, 0, 4.5f}).x, 29.4f, 0.4f) << "at the post";
    Place(human, {0, 0, 0});
    // A throw at the hand itself has no distance to cover and so no direction, yet it must end.
    // The human stands at the origin, so the length is the distance flown.
    EXPECT_LT(Length(landing(human.HandPosition())), 1);
    // Writes into the shared tuning entry, so it comes after the throws that need the real speed.
    // At speed 0 the weapon can never reach its target, and the flight has to end some other way.
    const_cast<Control_Data&>(Tuning("ThrowItem"))._speed = 0;
    EXPECT_LT(Length(landing({8, 0, 3})), 1);
}

TEST_F(Items, AFastThrowFollowsItsTargetUntilThatIsGone) {
    Place(rival, {12, 0, 9});
    ArmHuman().TargetPlayer(&rival);
    human.Weapon()->ThrowWeapon({20, 0, 0}, true);
    // The rival jumps from z = 9 to z = -9 after the throw, and the aim was at z = 0. A hit is
    // possible only if the weapon follows.
    Place(rival, {12, 0, -9});
    EXPECT_TRUE(GoesDown(rival));

    Weapon& second = ArmHuman();
    second.TargetPlayer(&secondRival);
    second.ThrowWeapon({20, 0, 0}, true);
    // Takes the target away in mid-flight; the weapon must let go of it and finish.
    RoomClient::Despawn(*secondRival.View());
    RunFrames(3);
    EXPECT_FALSE(second.Throwing());
}

TEST(ItemsOnline, ANewMasterFinishesWhatTheOldOneLeftUndone) {
    MatchVenue venue;
    ScriptedPeer master(venue, ScriptedPeer::ROLE::MASTER);
    master.Spawn(BOX, {0, 0, 12});
    master.Call(master.Spawn(LYING_BAT, {0, 0, -12}, {BAT}), "ReleaseItem");
    master.Spawn(HELD_BAT, {}, {master.Human(), BAT});
    master.Spawn(HELD_BAT, {}, {master.Partner(), BAT});
    master.Call(master.Partner(), "ThrowWeapon", {false});
    RunSeconds(2);
    // While the master is present nothing is finished on its behalf: the box stays shut, the
    // released bat stays, and so does the thrown one.
    EXPECT_EQ(std::tuple(Count<ItemBox>(), Count<Item>(), Count<Weapon>()), std::tuple(1U, 1U, 2U));

    master.Leave();
    RunSeconds(0.6f);
    // Once it has left, the box opens into one item, the released bat is removed, and both weapons
    // go.
    EXPECT_EQ(std::tuple(Count<ItemBox>(), Count<Item>(), Count<Weapon>()), std::tuple(0U, 1U, 0U));
    // The box stood at z = 12 and the released bat at z = -12, so the sign tells which item is
    // left.
    EXPECT_GT(ObjectManager::GetItemList().at(0)->Object().Position().z, 0) << "the one out of the box";
}

TEST(ItemsOnline, AGuestFliesItsOwnThrowAndALatePickUpDoesNotBringItBack) {
    MatchVenue venue;
    ScriptedPeer master(venue, ScriptedPeer::ROLE::MASTER);
    Player& human = *ObjectManager::GetPlayer();
    const ObjectId id = master.Spawn(HELD_BAT, {}, {human.PlayerID(), BAT});
    Weapon& weapon = *human.Weapon();
    weapon.ThrowWeapon({0, 0, -14}, false);
    // Arrives while the weapon is in the air. Obeying it would put a thrown bat back into the
    // hand; the same call is repeated after the landing.
    master.Call(id, "PickUpWeapon", {human.PlayerID()});
    EXPECT_FALSE(human.Weapon());
    ASSERT_TRUE(RunUntil([&] { return !weapon.Throwing(); }, 2));
    EXPECT_LT(Distance(Flat(weapon.Object().Position()), {0, 0, -14}), 0.01f);
    master.Call(id, "PickUpWeapon", {human.PlayerID()});
    EXPECT_FALSE(human.Weapon());
}

TEST(ItemsOnline, NonsenseFromTheMasterIsDropped) {
    MatchVenue venue;
    ScriptedPeer master(venue, ScriptedPeer::ROLE::MASTER);
    // The spawns carry, in turn, an ID of 77, text in place of a number, no item ID, an item that
    // is no weapon, and an unknown owner. None may leave an object behind.
    master.Spawn(LYING_BAT, {}, {77});
    master.Spawn(LYING_BAT, {}, {"bat"});
    master.Spawn(HELD_BAT, {}, {master.Human()});
    master.Spawn(HELD_BAT, {}, {master.Human(), SPEED_UP});
    master.Spawn(HELD_BAT, {}, {12345, BAT});
    EXPECT_EQ(Count<Item>() + Count<Weapon>(), 0U);

    // The bat already has an owner, so a pick-up that names somebody else must not move it.
    master.Call(master.Spawn(HELD_BAT, {}, {master.Human(), BAT}), "PickUpWeapon", {master.Partner()});
    EXPECT_TRUE(ObjectManager::GetPlayerByID(master.Human())->Weapon());
    EXPECT_FALSE(ObjectManager::GetPlayerByID(master.Partner())->Weapon());
}

TEST(ItemsOnline, AGuestCannotMakeOrTakeItems) {
    MatchVenue venue;
    ScriptedPeer guest(venue, ScriptedPeer::ROLE::GUEST);
    guest.Spawn(BOX, {}, {}, false);
    guest.Spawn(LYING_BAT, {}, {BAT}, false);
    guest.Spawn(HELD_BAT, {}, {guest.Human(), BAT}, false);
    EXPECT_EQ(Count<ItemBox>() + Count<Item>() + Count<Weapon>(), 0U);

    Drop(BAT, {0, 0, 15});
    const Item& item = *ObjectManager::GetItemList().at(0);
    // This side is the master here, so the guest's calls may neither hand out the item nor release
    // it.
    guest.Call(item.View()->Id(), "GetWeapon", {guest.Human()});
    guest.Call(item.View()->Id(), "ReleaseItem");
    EXPECT_FALSE(item.Open());
    EXPECT_EQ(Count<Weapon>(), 0U);
}

}  // namespace
}  // namespace brimbo
