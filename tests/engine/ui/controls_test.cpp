/*
 * Drives the UI controls with simulated pointers and keys, and checks what the player would see
 * and which actions fire. Show builds a canvas whose Window carries a Listener, so the actions
 * named in the templates end up in the heard list. User plays whole gestures, while Point and Key
 * send raw events for cases where timing or the finger matters. Expected pixels count from the
 * bottom left of a 1280 by 720 screen.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_list.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/controls/touch_stick.h"
#include "scenario/frames.h"
#include "scenario/sandbox.h"
#include "scenario/user.h"
#include "ui_fixture.h"

namespace brimbo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Pointer = PointerEvent::Kind;
using Edit = TextEvent::Kind;

std::vector<std::string> heard;

/// Notes its actions. Ask also opens a popup, as a request does.
class Listener : public Component {
public:
    static void Describe(Schema& schema) { schema.Action("Note", &Listener::Note).Action("Ask", &Listener::Ask); }

    void Note(std::string_view what) { heard.emplace_back(what); }
    void Ask() {
        Note("asked");
        // The popup is modal and its order of 5 puts it above the canvas under test, so it blocks
        // everything that Show built. Tests look it up by this name.
        ShowCanvas("", R"({"modal": true, "order": 5})").Name("Popup");
    }
};

class UiControls : public testing::Test {
protected:
    UiControls() { RegisterComponent<Listener>("Listener"); }

    // The children go beneath Window rather than directly under the canvas, so an action without a
    // path, such as "Ask", finds the Listener on an ancestor. The canvas is returned, not the
    // Window.
    static SceneObject& Show(std::string_view children) {
        return ShowCanvas(fmt::format(R"("Window": {{"Listener": {{}}, "children": {{{}}}}})", children));
    }
    // Runs no frame, so several calls in a row arrive within the same one. Distinct ids stand for
    // distinct fingers.
    static void Point(Pointer kind, Vec2 pixel, int id = PointerEvent::MOUSE) {
        Input::Send(PointerEvent{kind, pixel, id});
    }
    // All the events are sent before the single frame runs, so a test can check that an early key
    // already affects the later ones.
    static void Key(std::initializer_list<TextEvent> events) {
        for (const TextEvent& event : events) Input::Send(event);
        RunFrames(1);
    }

    Sandbox _sandbox;
};

constexpr char BUTTON[] = R"json("Go": {"extends": "Prefab/UI/Kit/Button", "with": {"action": "Ask"}})json";

TEST_F(UiControls, AButtonActsOnlyWhenReleasedOnIt) {
    SceneObject& canvas = Show(BUTTON);
    // Neither leaving the button before the release nor entering it after the press counts as a
    // click. The third drag stays on the button but finds it disabled. Drag sends its events
    // regardless, whereas Click throws when the target can't take them.
    User::Drag(User::PointAt("Go"), {5, 5});
    User::Drag({5, 5}, User::PointAt("Go"));
    canvas.GetInChildren<Button>()->Interactable(false);
    User::Drag(User::PointAt("Go"), User::PointAt("Go"));
    EXPECT_THAT([] { User::Click("Go"); }, ThrowsMessage<std::runtime_error>(HasSubstr("is disabled")));
    EXPECT_THAT(heard, IsEmpty());

    canvas.GetInChildren<Button>()->Interactable(true);
    User::Click("Go");
    EXPECT_THAT(heard, ElementsAre("asked"));
}

TEST_F(UiControls, EnterPressesTheDefaultButtonInReachUnlessAFieldTakesIt) {
    Show(R"json(
        "Hidden": {"active": false, "extends": "Prefab/UI/Kit/Button", "with": {"action": "Note(hidden)", "default": true}},
        "Plain": {"extends": "Prefab/UI/Kit/Button", "with": {"action": "Note(plain)"}, "Rect": {"anchor": "left"}},
        "Play": {"extends": "Prefab/UI/Kit/Button", "with": {"action": "Note(play)", "default": true}},
        "Field": {"extends": "Prefab/UI/Kit/InputField", "with": {"action": "Ask"}, "Rect": {"anchor": "top"}})json");
    // The first Enter skips Hidden, which is inactive, and Plain, which is no default, and presses
    // Play. With the field focused, the second runs Ask instead. The third finds the popup in the
    // way of both, so nothing more is heard.
    User::PressEnter();
    User::Click("Field");
    User::PressEnter();
    User::PressEnter();
    EXPECT_THAT(heard, ElementsAre("play", "asked"));

    // The Enter that closes the popup must not also reach the field that it uncovers.
    SceneObject& popup = *User::Find("Popup");
    // Order 6 lies above the popup's 5, so this default button is the one in reach. Had the same
    // Enter gone on to the field, Ask would have opened a new Popup and the last check would find
    // it.
    SceneObject& ok = ShowCanvas(R"("Ok": {"Panel": {}, "Button": {"default": true}})", R"({"order": 6})");
    ok.GetInChildren<Button>()->Clicked().ConnectForever([&] { popup.SetActive(false); });
    User::PressEnter();
    EXPECT_FALSE(User::Find("Popup"));
}

TEST_F(UiControls, APopupStopsASecondPressEvenInTheSameFrame) {
    Show(fmt::format(
        R"json({}, "Other": {{"Rect": {{"anchor": "left", "size": 99}}, "Button": {{"action": "Ask"}}}})json", BUTTON));
    // Finger 2 is already down on Other before the popup exists. Finger 1 then clicks Go twice;
    // the first release opens the popup, which has to stop both the second click and the late
    // release of finger 2, with no frame run in between.
    Point(Pointer::DOWN, User::PointAt("Other"), 2);
    for (const Pointer kind : {Pointer::DOWN, Pointer::UP, Pointer::DOWN, Pointer::UP})
        Point(kind, User::PointAt("Go"), 1);
    Point(Pointer::UP, User::PointAt("Other"), 2);
    RunFrames(1);
    EXPECT_THAT(heard, ElementsAre("asked"));
    EXPECT_THAT([] { User::Click("Go"); }, ThrowsMessage<std::runtime_error>(HasSubstr("covered by Popup")));

    User::Find("Popup")->SetActive(false);
    EXPECT_TRUE(User::CanClick("Go"));
    EXPECT_THAT([] { User::Click("Popup"); }, ThrowsMessage<std::runtime_error>(HasSubstr("not on show")));
}

TEST_F(UiControls, AToggleReportsEveryChangeOnce) {
    Toggle& toggle =
        *Show(R"("Agree": {"extends": "Prefab/UI/Kit/Toggle", "with": {"action": "Note"}})").GetInChildren<Toggle>();
    EXPECT_FALSE(User::Find("Check"));
    User::Click("Agree");
    EXPECT_TRUE(User::Find("Check"));
    // The click has already switched it on, so this sets the same value and must report nothing.
    // Only the click and the switch to false are heard.
    toggle.IsOn(true);
    toggle.IsOn(false);
    EXPECT_THAT(heard, ElementsAre("true", "false"));
}

constexpr char LIST[] = R"json("List": {"extends": "Prefab/UI/Kit/ScrollList", "Rect": {"size": 300}, "with": {"rows": {
    "Row${i}": {"each": 10, "extends": "Prefab/UI/Kit/Button", "with": {"action": "Note(${i})"}}}}})json";

TEST_F(UiControls, DraggingARowScrollsItsListInsteadOfClicking) {
    ScrollList& list = *Show(LIST).GetInChildren<ScrollList>();
    const Vec2 row = User::PointAt("Row1");
    User::Drag(row, row + Vec2(0, 100));
    const float released = list.Offset();
    RunSeconds(3);
    // The list may lose up to 10 of the 100 pixels dragged. Afterwards it keeps gliding, so the
    // offset goes on growing with no finger down.
    EXPECT_GE(released, 90);
    EXPECT_GT(list.Offset(), released);

    // This pulls far past the start of the list; within a second the offset must have settled at
    // exactly 0.
    User::Drag(row, row - Vec2(0, 900));
    RunSeconds(1);
    EXPECT_EQ(list.Offset(), 0);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(UiControls, RowsOutOfSightAreReachedOnlyByScrolling) {
    ScrollList& list = *Show(LIST).GetInChildren<ScrollList>();
    // A list 300 high in the middle of a 720 high screen spans y 210 to 510, so a press at 150
    // falls where a row cut off by the list would lie. It must not be heard. Click then scrolls
    // Row8 into view by itself.
    User::Drag({640, 150}, {640, 150});
    User::Click("Row8");
    EXPECT_THAT(heard, ElementsAre("8"));

    // The wheel asks for far more than there is, so the offset stops at Range.
    Input::Send(PointerEvent{.kind = Pointer::WHEEL, .position = {640, 360}, .wheel = {0, -99}});
    RunFrames(1);
    EXPECT_EQ(list.Offset(), list.Range());
    // With one row left the content is shorter than the view, and an offset from the longer list
    // has to fall back to 0.
    for (SceneObject* row : list.Content().Children()) row->SetActive(row->Name() == "Row0");
    RunSeconds(1);
    EXPECT_EQ(list.Offset(), 0);
}

constexpr char FORM[] =
    R"("Name": {"extends": "Prefab/UI/Kit/InputField", "with": {"limit": 6}, "Rect": {"anchor": "top"}},
    "Code": {"extends": "Prefab/UI/Kit/InputField", "with": {"masked": true, "action": "Ask"}})";

TEST_F(UiControls, AFieldEditsByCharacterWithinItsLimit) {
    Show(FORM);
    // The line break is dropped, leaving "a한b" with the caret at the end. LEFT and BACKSPACE
    // remove 한; HOME makes the next LEFT and BACKSPACE do nothing; then x goes in at the front and
    // DELETE takes the a, which gives "xb".
    User::Type("Name", "a한\r\nb");
    Key({{Edit::LEFT},
         {Edit::BACKSPACE},
         {Edit::HOME},
         {Edit::LEFT},
         {Edit::BACKSPACE},
         {Edit::INSERT, "x"},
         {Edit::DELETE}});
    EXPECT_EQ(User::Read("Name"), "xb");
    // An emoji counts as two towards the limit of 6. "xb", 😀 and c make 5, and the second 😀 would
    // make 7, so the text is cut there. The d is lost as well, although it alone would still fit.
    Key({{Edit::END}, {Edit::DELETE}, {Edit::INSERT, "😀c😀d"}});
    EXPECT_EQ(User::Read("Name"), "xb😀c");

    // A press at the left end of the field puts the caret before the x. The "!" then fills the
    // last free place.
    User::Drag({23, 690}, {23, 690});
    Key({{Edit::INSERT, "!"}});
    EXPECT_EQ(User::Read("Name"), "!xb😀c");
    // The limit falls inside the family, and a lone joiner is no character to keep.
    Key({{Edit::SELECT_ALL}, {Edit::INSERT, "ab👨\u200D👩\u200D👧"}});
    EXPECT_EQ(User::Read("Name"), "ab");
}

// Each is one character on screen, of one code point or of several: an accent typed apart, emoji with a variation
// selector, a skin tone or joined to others, a flag, a kana with its voicing mark, and hangul whole and in jamo.
constexpr const char* CHARACTERS[] = {"e",  "e\u0301", "\u2764\uFE0F", "👍🏽", "👨\u200D👩\u200D👧",
                                      "🇯🇵", "本",      "か\u3099",     "한",       "\u1112\u1161\u11AB"};

TEST_F(UiControls, TheCaretAndErasingStepOverWholeCharacters) {
    Show(R"("Text": {"extends": "Prefab/UI/Kit/InputField", "Rect": {"anchor": "top"}})");
    for (const std::string character : CHARACTERS) {
        // Type replaces what the previous round left in the field. From "acc", with c for the
        // character, BACKSPACE leaves "ac"; two steps right from HOME reach the end, where b goes
        // in; two steps left stand before c, and DELETE leaves "ab". A caret that moved by code
        // points would stop inside c.
        User::Type("Text", fmt::format("a{0}{0}", character));
        Key({{Edit::BACKSPACE}});
        EXPECT_EQ(User::Read("Text"), "a" + character) << character;
        Key({{Edit::HOME}, {Edit::RIGHT}, {Edit::RIGHT}, {Edit::INSERT, "b"}});
        EXPECT_EQ(User::Read("Text"), fmt::format("a{}b", character)) << character;
        Key({{Edit::LEFT}, {Edit::LEFT}, {Edit::DELETE}});
        EXPECT_EQ(User::Read("Text"), "ab") << character;
    }
    // A press on the right half of a letter puts the caret after its accent.
    User::Type("Text", "e\u0301");
    User::Drag({33, 690}, {33, 690});
    Key({{Edit::BACKSPACE}});
    EXPECT_EQ(User::Read("Text"), "");
}

TEST_F(UiControls, UnfinishedInputMethodTextIsNotYetTheFields) {
    Show(FORM);
    User::Type("Code", "a");
    // While a composition is open, BACKSPACE and ENTER belong to the input method, so the "a"
    // stays and Ask is not called. The INSERT that follows commits the final text in place of the
    // composed one.
    Key({{Edit::COMPOSE, "にほ"}, {Edit::BACKSPACE}, {Edit::ENTER}});
    EXPECT_EQ(User::Read("Code"), "a");
    Key({{Edit::INSERT, "日本"}});
    EXPECT_EQ(User::Read("Code"), "a日本");
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(UiControls, TypingStopsBeneathAPopupAndEndsWithTheWindow) {
    SceneObject& canvas = Show(FORM);
    User::Click("Name");
    // TAB moves on from Name to Code. The first ENTER opens the popup, and the second ENTER and
    // "lost" must already be ignored, although they were sent before any frame ran. The field
    // keeps its focus beneath the popup and gives it up only when its canvas is hidden.
    Key({{Edit::TAB}, {Edit::INSERT, "pw"}, {Edit::ENTER}, {Edit::ENTER}, {Edit::INSERT, "lost"}});
    EXPECT_EQ(User::Read("Code"), "pw");
    EXPECT_THAT(heard, ElementsAre("asked"));
    EXPECT_TRUE(Input::TypingAt());
    canvas.SetActive(false);
    EXPECT_FALSE(Input::TypingAt());
}

constexpr char PAD[] = R"("Stick": {"extends": "Prefab/UI/Kit/Stick"},
    "X": {"extends": "Prefab/UI/Kit/PadButton", "with": {"button": "X"}, "Rect": {"anchor": "right"}})";

TEST_F(UiControls, TwoThumbsWorkThePadUntilAPopupOpens) {
    SceneObject& canvas = Show(PAD);
    // Finger 1 takes the stick and pulls it far right, which is cut to a length of 1. Finger 3
    // comes down in the stick's area while the stick is held, and neither its press nor its
    // release may disturb finger 1.
    Point(Pointer::DOWN, {500, 400}, 1);
    Point(Pointer::DOWN, User::PointAt("X"), 2);
    Point(Pointer::MOVE, {900, 400}, 1);
    Point(Pointer::DOWN, {100, 100}, 3);
    Point(Pointer::UP, {100, 100}, 3);
    RunFrames(2);
    EXPECT_EQ(Input::Stick(), Vec2(1, 0));
    EXPECT_TRUE(Input::State(PadButton::X).held);

    // No finger is lifted here: the popup alone has to let go of the stick and the button.
    canvas.GetInChildren<Listener>()->Ask();
    RunFrames(2);
    EXPECT_EQ(Input::Stick(), Vec2(0));
    EXPECT_FALSE(Input::State(PadButton::X).held);
}

TEST_F(UiControls, TheStickAnswersOnlyInItsActiveArea) {
    TouchStick& stick = *Show(PAD).GetInChildren<TouchStick>();
    // Sends no release, so each call starts with a new press of the same pointer. The stick is
    // read after two frames.
    const auto pushUpFrom = [](Vec2 start) {
        Point(Pointer::DOWN, start);
        Point(Pointer::MOVE, start + Vec2(0, 99));
        RunFrames(2);
        return Input::Stick();
    };
    EXPECT_EQ(pushUpFrom({660, 100}), Vec2(0));
    EXPECT_EQ(pushUpFrom({100, 560}), Vec2(0));
    EXPECT_EQ(pushUpFrom({100, 100}), Vec2(0, 1));
    // An empty area lets go of the stick that the last push still holds, and refuses later
    // presses.
    stick.ActiveArea({});
    RunFrames(1);
    EXPECT_EQ(Input::Stick(), Vec2(0));
    EXPECT_EQ(pushUpFrom({100, 100}), Vec2(0));
}

}  // namespace
}  // namespace brimbo
