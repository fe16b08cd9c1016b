// The other human of a real match says anything that the room protocol lets through, while a bot plays ours.
// Raw bytes would hardly ever name a call and match its arguments, so an input is a script of choices from the tables
// below. Changing a table changes what the corpus means: keep a find as a ScriptedPeer test of its own too.
#include <climits>

#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_target.h"
#include "match/ball/ball.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/flow/room_properties.h"
#include "match/player/player.h"
#include "online/rooms/network_object.h"
#include "online/rooms/room_client.h"
#include "online/rooms/room_session.h"
#include "scenario/frames.h"
#include "scenario/match/match_venue.h"
#include "scenario/match/pad_bot.h"
#include "support/scripted_peer.h"

namespace brimbo {
namespace {

/// A name, and a letter for each value that goes with it: see Heckler::Value.
struct Form {
    const char* name;
    // One letter for each value, in the order in which they are sent, and empty for a call without
    // arguments. Property() reads the front letter, so a row of ROOM_KEYS or PLAYER_KEYS needs at
    // least one.
    std::string_view values;
};

constexpr Form BALL_CALLS[] = {
    {"RPCShooting", "fffe"},  {"RPCBallTackle", "offf"}, {"GoalIn", "eo"},   {"ResetBall", ""},
    {"RPCGameOver", ""},      {"RPCGameStart", ""},      {"RPCWhistle", ""}, {"RPCInjuryTime", ""},
    {"RPCBurningTime", "fb"}, {"RPCBurningEnd", "f"},
};
constexpr Form ITEM_CALLS[] = {
    {"GetWeapon", "o"}, {"ReleaseItem", ""}, {"PickUpWeapon", "o"}, {"FinishThrow", ""}, {"DestroyWeapon", ""},
};
constexpr Form CHARACTER_CALLS[] = {
    {"RPCHit", "hffbb"},    {"DashCountCharge", "b"}, {"RPCVibrate", ""},        {"RPCAddAction", "i"},
    {"PickUpBuff", "t"},    {"RPCHitSound", "h"},     {"JumpKickHit", "be"},     {"PlayerGetWeapon", "t"},
    {"ThrowWeapon", "b"},   {"PunchBuffEnd", ""},     {"JumpKickExplosion", ""}, {"FatherForce", ""},
    {"TubeAnimation", "b"}, {"SkillEffect", ""},      {"EndCelebration", ""},    {"RPCEmoji", "i"},
    {"PlayerSoundOn", "i"},
};
// The letters cover just the values that follow the position and rotation. "eissi", for example,
// reads an enumerator, an integer, two texts and another integer.
constexpr Form SPAWNS[] = {
    {"Prefab/Player/Player", "ei"},
    {"Prefab/Player/AIPlayer", "eissi"},
    {"Prefab/Object/randombox", ""},
    {"Prefab/Object/Weapon/model_WEAPON_bat", "t"},
    {"Prefab/Object/Weapon/model_BUFF_speed_up", "t"},
    {"Prefab/Object/Weapon/weapon_bat", "ot"},
    {"Prefab/Object/Weapon/weapon_frypan", "ot"},
    {"Prefab/Object/Weapon/weapon", "ot"},
    {"Prefab/Object/Weapon/pick_up", "t"},
    {"Prefab/UI/OkUI", ""},
    {"Scene/PlayScene", ""},
};

using R = RoomProperties;
constexpr Form ROOM_KEYS[] = {{R::GAME_TYPE, "i"}, {R::MATCHING_LEVEL, "i"}, {R::HOME_TEAM, "i"},
                              {R::AWAY_TEAM, "i"}, {R::HOME_GOAL, "i"},      {R::AWAY_GOAL, "i"}};
using P = PlayerProperties;
constexpr Form PLAYER_KEYS[] = {{P::TEAM, "i"},     {P::SKIN, "s"},     {P::AI_SKIN, "s"},
                                {P::MY_LEVEL, "i"}, {P::AI_LEVEL, "i"}, {P::UP_LEVEL, "i"}};

constexpr int INTEGERS[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 99, -1, 1000, -3000, 1 << 20, INT_MAX, INT_MIN};
// Each entry is finite, but arithmetic on it need not be: 1e19f squared is 1e38 and still fits a
// float, while 3e38f squared overflows to infinity.
constexpr float FLOATS[] = {0, 1, -1, 0.5f, 6, -6, 20, -20, 31, -31, 200, 1e-30f, 1e6f, -1e9f, 1e19f, 3e38f, -3e38f};
constexpr int ITEM_IDS[] = {1001, 1002, 1003, 1004, 1005, 2001, 2002, 2003, 2004, 0};
constexpr const char* TEXTS[] = {"shootdoll", "brownie", "maid", "vq", "", "nobody", "../Player", "<b>\xff{}"};
constexpr int FRAME_COUNTS[] = {1, 2, 4, 8, 15, 30, 60, 200};
// Tested between steps and not within one, so a wait of 200 begun at frame 1199 still runs to
// 1399, and Play() adds its closing frames to that.
constexpr int MAX_FRAMES = 1200;

/// Acts out one script.
class Heckler {
public:
    // The first flag of the script chooses the peer's role. This works because `_input` is
    // declared before `_peer` and members are initialized in the order of their declaration.
    Heckler(MatchVenue& venue, std::string_view script)
        : _input(script), _peer(venue, _input.Flag() ? ScriptedPeer::ROLE::MASTER : ScriptedPeer::ROLE::GUEST) {}

    void Play() {
        // A byte that is a multiple of 4 skips the kick-off, so the script's messages also meet a
        // match that the peer has not started.
        if (_input.Byte() % 4 != 0) KickOff();
        // A step is a method without parameters that reads its own choices from the script. Wait
        // and CallCharacter fill two of the 13 slots each, which gives them more weight than the
        // others.
        static constexpr void (Heckler::*STEPS[])() = {
            &Heckler::Wait,     &Heckler::Wait,          &Heckler::CallBall,   &Heckler::CallCharacter,
            &Heckler::CallItem, &Heckler::CallCharacter, &Heckler::Spawn,      &Heckler::Despawn,
            &Heckler::TakeOver, &Heckler::SendState,     &Heckler::UpdateRoom, &Heckler::UpdatePlayer,
            &Heckler::Upset,
        };
        while (!_input.AtEnd() && _frames < MAX_FRAMES) (this->*_input.Pick(STEPS))();
        // Entry 5 is 30 frames, in which messages posted by the last steps can still take effect
        // and be checked.
        Run(FRAME_COUNTS[5]);
    }

private:
    void KickOff() {
        _peer.Call(ScriptedPeer::BALL, "RPCGameStart");
        // These frames do not go through Run(), so the bot stands still and `_frames` does not
        // count them. The result is ignored: the script goes on even if the game has not started
        // by the limit.
        RunUntil([] { return PlayManager::GameStart(); }, 5);
    }

    void Run(int frames) {
        for (const int last = _frames + frames; _frames < last; ++_frames) {
            _bot.Play();
            RunFrames(1);
            // The list is made anew each frame, since a frame can add or remove objects. An
            // infinite or NaN coordinate makes the length non-finite as well, so one test covers
            // all three axes.
            for (const NetworkObject* object : Objects()) {
                Promise(std::isfinite(Length(object->Object().Position())), "everything is somewhere");
            }
        }
    }

    void Wait() { Run(_input.Pick(FRAME_COUNTS)); }

    void CallBall() { Call(ScriptedPeer::BALL, _input.Pick(BALL_CALLS)); }
    void CallCharacter() {
        // Drawn in a statement of its own because C++ does not fix the order in which function
        // arguments are evaluated. Inside the call below, the same script could mean different
        // things under different compilers.
        const ObjectId character = AnyObject();
        Call(character, _input.Pick(CHARACTER_CALLS));
    }
    void CallItem() {
        const ObjectId item = AnyObject();
        Call(item, _input.Pick(ITEM_CALLS));
    }
    void Call(ObjectId object, const Form& form) {
        _peer.Post(msg::Call{.object = object, .name = form.name, .arguments = Values(form)});
    }

    void Spawn() {
        const Form& form = _input.Pick(SPAWNS);
        // The flag comes first in the condition, so it is read from the script whoever is master,
        // and the choices after it keep their places.
        const bool belongsToRoom = _input.Flag() && !RoomClient::IsMaster();
        const Vec3 position{_input.Pick(FLOATS), _input.Pick(FLOATS), _input.Pick(FLOATS)};
        // Euler() is a function call with no fixed order of arguments, so the pitch is drawn
        // before it. The braces of the position above need no such care, as they are evaluated
        // from left to right.
        const float pitch = _input.Pick(FLOATS);
        const Quat rotation = Euler(pitch, _input.Pick(FLOATS), 0);
        _peer.Post(msg::Spawn{_peer.NewId(), belongsToRoom, form.name, position, rotation, Values(form)});
    }
    void Despawn() { _peer.Post(msg::Despawn{AnyObject()}); }
    void TakeOver() { _peer.Post(msg::TakeOwnership{AnyObject()}); }

    // Views are mostly small integers, so random ones fit any view.
    void SendState() {
        constexpr int VIEWS = 3;
        msg::ObjectState state{AnyObject(), {}};
        for (int view = 0; view < VIEWS; ++view) {
            Packet block;
            // The count is read once, before the loop, and gives a block of 0 to 9 values.
            for (int values = _input.Byte() % 10; values > 0; --values) WireWriter(block).Signed(_input.Pick(INTEGERS));
            WireWriter(state.views).Block(block);
        }
        // The sum is unsigned and wraps. At frame 90 the clock reads 1500, and adding -3000 gives
        // 4294965796, a time far ahead instead of a negative one.
        const auto milliseconds = static_cast<uint32_t>(_frames * 1000 / 60) + _input.Pick(INTEGERS);
        _peer.Post(msg::States{milliseconds, {state}});
    }

    void UpdateRoom() { _peer.Post(msg::UpdateRoom{.properties = Property(_input.Pick(ROOM_KEYS))}); }
    void UpdatePlayer() { _peer.Post(msg::UpdatePlayer{_input.Pick(TEXTS), Property(_input.Pick(PLAYER_KEYS))}); }

    // Not messages, but they change what the messages meet.
    void Upset() {
        Player* human = ObjectManager::GetPlayer();
        Ball* ball = ObjectManager::GetBall();
        // One byte value in four makes the peer leave; the others put our player on the ball,
        // provided that both exist. The script goes on after either.
        if (_input.Byte() % 4 == 0) {
            _peer.Leave();
        } else if (human && ball) {
            human->Object().Position(ball->Object().Position());
        }
    }

    PropertyTable Property(const Form& form) { return {{form.name, Value(form.values.front())}}; }

    RoomValues Values(const Form& form) {
        RoomValues values;
        for (const char kind : form.values) values.items.push_back(Value(kind));
        return values;
    }

    RoomValue Value(char kind) {
        constexpr int ENUMERATORS = 6;
        switch (kind) {
            case 'b': return _input.Flag();
            // Gives 0 to 5 whichever enumeration the receiver has in mind. The letter 'h' has the
            // same range but is sent as a 16-bit value, so the cast there must stay.
            case 'e': return _input.Byte() % ENUMERATORS;
            case 'h': return static_cast<int16_t>(_input.Byte() % ENUMERATORS);
            case 'f': return _input.Pick(FLOATS);
            case 'o': return AnyObject();
            case 's': return _input.Pick(TEXTS);
            case 't': return _input.Pick(ITEM_IDS);
            default: return _input.Pick(INTEGERS);
        }
    }

    static std::vector<NetworkObject*> Objects() {
        std::vector<NetworkObject*> objects;
        RoomClient::Session().Objects().ForEach([&](NetworkObject& object) { objects.push_back(&object); });
        return objects;
    }

    /// Now and then one that is not there.
    ObjectId AnyObject() {
        const std::vector<NetworkObject*> objects = Objects();
        // The extra slot stands for the missing object. With three objects, byte 6 gives index 2,
        // the last of them, and byte 7 gives index 3, which falls through to MAX_SCENE_OBJECT_ID.
        // With no objects the index is 0 and does the same.
        const size_t index = _input.Byte() % (objects.size() + 1);
        return index < objects.size() ? objects[index]->Id() : MAX_SCENE_OBJECT_ID;
    }

    FuzzInput _input;
    ScriptedPeer _peer;
    PadBot _bot{1};
    int _frames = 0;
};

class MatchTarget final : public FuzzTarget {
    void Run(std::string_view input) override {
        // The Heckler is a temporary, destroyed at the end of this statement. Its peer, which was
        // built on the venue, is therefore gone before the venue leaves the match.
        Heckler(_venue, input).Play();
        _venue.Leave();
    }

    MatchVenue _venue;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeMatchTarget() {
    return std::make_unique<MatchTarget>();
}

}  // namespace brimbo
