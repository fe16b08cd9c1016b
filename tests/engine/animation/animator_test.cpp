/*
 * Drives an Animator on a small figure through its parameters, and checks which state plays, which
 * events fire and where the bones end up. The figure and its controller come from one JSON
 * template, and a Listener on it writes down the events. Running frames moves time and fires
 * events, but bones move only when PoseAll is called, so the tests read them through Drawn. The
 * last test loads broken controllers and checks the errors.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "scenario/frames.h"

namespace brimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Listener : Component {
    static void Describe(Schema& schema) { schema.Action("Note", &Listener::Note); }
    void Note(std::string word) {
        // The word is noted before the reaction, so the event that interrupts a clip is itself
        // heard.
        heard.push_back(word);
        if (react) react(word);
    }

    std::vector<std::string> heard;
    std::function<void(const std::string&)> react;
};

// Hit goes before Kick, and Kick before the Wave trigger. A pose's "p" is an offset from the
// bone's own place: "reach" takes Hand.R from x = 1 to 1 + 4 = 5. In "kick", ball and dust share
// the time 0.2, so that tests can break in between the two.
constexpr std::string_view FIGURE = R"json({
  "Listener": {},
  "children": {
    "Hand.L": {"position": [-1, 0, 0]}, "Hand.R": {"position": [1, 0, 0]}, "Hat": {"active": false},
    "Arm": {"position": [1, 1, 0], "Limb": {"lower": "Forearm", "end": "Hand.R", "length": 1}}, "Forearm": {}
  },
  "Animator": {"controller": {
    "bools": ["Hit", "Kick", "Armed"], "floats": ["Speed"], "triggers": ["Wave"],
    "poses": {"reach": {"Hand.R": "p 4 0 0"}},
    "clips": {
      "idle": {"length": 2, "loop": true},
      "run": {"length": 0.5, "alternate": true, "keys": [[0, "reach"]], "events": {"Note(step)": [0, 0.25]}},
      "kick": {"length": 0.5, "is": "reach", "events": {"Note(start)": 0, "Note(ball)": 0.2, "Note(dust)": 0.2, "Note(end)": 0.5}},
      "swing": {"length": 0.5, "events": {"Note(swing)": 0.4}},
      "hit": {"length": 1, "is": {"Hand.R": "p 0 2 0", "Hat": "show"}},
      "wave": {"length": 0.5, "events": {"Note(bye)": 0.5}}
    },
    "states": {
      "hit": {"when": "Hit", "fade": 0.2},
      "kick": {"when": "Kick", "choose": {"swing": "Armed", "kick": ""}},
      "wave": {"when": "Wave", "then": "move"},
      "move": {"blend": {"by": "Speed", "idle": 0, "run": 10}}
    }}}})json";

class Animation : public testing::Test {
protected:
    static SceneObject& MakeFigure() {
        // The component must be registered before the template that names it is instantiated.
        RegisterComponent<Listener>("Listener");
        return Template::Define("Figure", FIGURE).Instantiate();
    }
    Vec3 Drawn(std::string_view bone) {
        Animator::PoseAll();
        return _figure.Find(bone)->LocalPosition();
    }

    SceneObject& _figure = MakeFigure();
    Animator& _animator = *_figure.Get<Animator>();
    Listener& _listener = *_figure.Get<Listener>();
};

TEST_F(Animation, EventsFireOnceAndInOrderWhileBonesWaitForAPicture) {
    _animator.SetBool("Kick", true);
    RunSeconds(0.1f);
    // "kick" or "swing" is chosen as the state is entered, so arming the figure midway changes
    // nothing.
    _animator.SetBool("Armed", true);
    RunSeconds(1);
    EXPECT_THAT(_listener.heard, ElementsAre("start", "ball", "dust", "end"));
    // After 1.1 seconds a clip of 0.5 stands at 2.2: time runs on past its end, but its events do
    // not fire again. The hand is still at rest, as no picture has asked for it yet.
    EXPECT_GT(_animator.CurrentState().normalizedTime, 2);
    EXPECT_EQ(_figure.Find("Hand.R")->LocalPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(Drawn("Hand.R"), Vec3(5, 0, 0));
}

TEST_F(Animation, AnInterruptedClipFiresNoMoreEvents) {
    const std::function<void()> interruptions[] = {
        [&] { _animator.SetBool("Hit", true); },
        [&] { _animator.SetBool("Kick", false); },
        [&] { _animator.Rebind(); },
        [&] { _figure.SetActive(false); },
    };
    // Each round breaks in at "ball", and "dust", due at the same moment, must stay unheard.
    // Deactivating comes last because no round switches the figure on again.
    for (const auto& interrupt : interruptions) {
        // Rebind has to lower the bools too: a Hit left over from the first round would keep the
        // next kick from playing.
        _animator.Rebind();
        _listener.heard.clear();
        _listener.react = [&](const std::string& word) { word == "ball" ? interrupt() : void(); };
        _animator.SetBool("Kick", true);
        RunSeconds(1);
        EXPECT_THAT(_listener.heard, ElementsAre("start", "ball"));
    }
}

TEST_F(Animation, ABoolThatBlinksBetweenFramesRestartsItsState) {
    _animator.SetBool("Kick", true);
    RunSeconds(0.1f);
    // No frame runs between lowering and raising Kick, so comparing its value from frame to frame
    // would miss the change. The restart chooses again and, now armed, takes "swing". Kick is bool
    // number 1 of the list, counted from 0, and was raised twice.
    _animator.SetBool("Kick", false);
    _animator.SetBool("Armed", true);
    _animator.SetBool("Kick", true);
    RunSeconds(1);
    EXPECT_THAT(_listener.heard, ElementsAre("start", "swing"));
    EXPECT_EQ(_animator.RaiseCount(1), 2U);
}

TEST_F(Animation, ATriggerWaitsItsTurnAndPlaysOnce) {
    _animator.SetBool("Hit", true);
    _animator.SetTrigger("Wave");
    RunSeconds(1);
    EXPECT_THAT(_listener.heard, IsEmpty());
    _animator.SetBool("Hit", false);
    // Two seconds would fit four waves of 0.5, so a single "bye" shows that the trigger was used
    // up and the state went on to "move".
    RunSeconds(2);
    EXPECT_THAT(_listener.heard, ElementsAre("bye"));
    EXPECT_TRUE(_animator.IsInState("move"));
}

TEST_F(Animation, LoopsCountOnAndBlendsMixPaceAndPose) {
    _animator.SetFloat("Speed", 10);
    _animator.Speed(2);
    RunSeconds(0.45f);
    // At Speed 10 only "run" plays. At double pace, 0.45 seconds cover 0.9 of clip time, and 0.9 /
    // 0.5 = 1.8 loops. Steps fall at 0, 0.25, 0.5 and 0.75, which makes four.
    EXPECT_NEAR(_animator.CurrentState().normalizedTime, 1.8f, 0.08f);
    EXPECT_EQ(_listener.heard.size(), 4U);

    _animator.SetFloat("Speed", 5);
    _animator.Play("move", 0.5f);
    // Halfway between the two clips it is their pace that is averaged: 0.5 and 2 loops a second
    // give 1.25, so a loop lasts 0.8. Halfway through it, "alternate" shows the reach mirrored on
    // the left hand, and half its weight gives -1 - 4 / 2 = -3.
    EXPECT_FLOAT_EQ(_animator.CurrentState().length, 0.8f);
    EXPECT_EQ(Drawn("Hand.L"), Vec3(-3, 0, 0));
}

TEST_F(Animation, CrossFadesStartFromWhatWasShown) {
    _animator.SetBool("Kick", true);
    RunFrames(1);
    // The fade starts from the pose last drawn, so the kick must be drawn once before the hit
    // begins. One frame into a fade of 0.2 the hand is still near x = 5, and the hat appears only
    // later.
    Animator::PoseAll();
    _animator.SetBool("Hit", true);
    RunFrames(1);
    EXPECT_GT(Drawn("Hand.R").x, 4);
    EXPECT_FALSE(_figure.Find("Hat")->ActiveSelf());
    RunSeconds(0.25f);
    EXPECT_EQ(Drawn("Hand.R"), Vec3(1, 2, 0));
    EXPECT_TRUE(_figure.Find("Hat")->ActiveSelf());
}

TEST_F(Animation, ALimbReachesItsEndNearOrFar) {
    // At rest the hand is 1 away from the arm; in the kick it is about 4.1 away, far beyond the
    // limb's length of 1. The forearm's tip, one unit down its own axis, must meet it both times.
    for (const bool far : {false, true}) {
        _animator.SetBool("Kick", far);
        RunFrames(1);
        const Vec3 hand = Drawn("Hand.R");
        EXPECT_LT(Distance(_figure.Find("Forearm")->ToWorld(-Axis::UP), hand), 1e-4f);
    }
}

TEST(AnimationData, MistakesNameTheirPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("clips": {"a": {"keys": [[1, "sit"]]}})", "no such pose: sit"},
        {R"("clips": {"a": {"keys": [[1, {"Leg": "p 1 2"}]]}})", "Leg: at \"p\""},
        {R"("clips": {"a": {"keys": [[1], [0.5]]}})", "a/keys: the times must rise"},
        {R"("clips": {"a": {"length": 1, "events": {"Late": 2}}})", "Late: lies outside"},
        {R"("clips": {"a": {}})", "a: needs a length"},
        {R"("clips": {"a": {"length": 1}}, "states": {"a": {"when": "Jump"}})", "a/when: no such parameter: Jump"},
    };
    for (const auto& [controller, message] : cases) {
        const auto load = [&] {
            // The message also serves as the template's name, which gives each case a name of its
            // own.
            Template::Define(message, R"({"Animator": {"controller": {)" + controller + "}}}").Instantiate();
        };
        EXPECT_THAT(load, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace brimbo
