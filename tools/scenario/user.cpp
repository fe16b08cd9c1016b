#include "scenario/user.h"

#include <fmt/core.h>

#include <ranges>
#include <stdexcept>

#include "base/text.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/hit_test.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_list.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/layout/placing.h"
#include "scenario/frames.h"

namespace brimbo {
namespace {

using Objects = std::vector<SceneObject*>;

/// The object and the active ones below it; with `wholeTree` off, short of other canvases.
void Collect(SceneObject& object, bool wholeTree, Objects& found) {
    found.push_back(&object);
    for (SceneObject* child : object.Children()) {
        if (child->ActiveSelf() && (wholeTree || !child->Get<Canvas>())) Collect(*child, wholeTree, found);
    }
}

Objects Matching(Objects objects, std::string_view step) {
    const auto pieces = Text::Split(step, '#');
    std::erase_if(objects, [&](const SceneObject* object) { return object->Name() != pieces[0]; });
    if (pieces.size() == 1) return objects;
    const size_t index = Text::Parse<size_t>(pieces[1]).value_or(SIZE_MAX);
    return index < objects.size() ? Objects{objects[index]} : Objects{};
}

SceneObject& Need(std::string_view path) {
    SceneObject* object = User::Find(path);
    if (!object) throw std::runtime_error(fmt::format("\"{}\" is not on show", path));
    return *object;
}

Vec2 Middle(SceneObject& object) {
    if (auto* list = object.GetInParent<ScrollList>(); list && &list->Object() != &object) list->Reveal(object);
    const auto placement = Place(object);
    return placement ? placement->toScreen * placement->box.Centre() : Vec2(-1);
}

/// Empty when there is no obstacle.
std::string WhyUnclickable(SceneObject& object) {
    const Control* control = object.GetInParent<Control>();
    if (!control) control = object.GetInChildren<Control>();
    if (!control) return "is no control";
    if (const auto* button = dynamic_cast<const Button*>(control); button && !button->Interactable())
        return "is disabled";
    const Hit hit = HitTest(Middle(object));
    if (hit.control == control) return "";
    return hit.object ? "is covered by " + hit.object->Path() : "is out of the pointer's reach";
}

void Point(PointerEvent::Kind kind, Vec2 pixel) {
    Input::Send(PointerEvent{kind, pixel});
    RunFrames(1);
}

void Tap(Key key) {
    Input::Send(key, true);
    Input::Send(key, false);
    RunFrames(2);
}

}  // namespace

SceneObject* User::Find(std::string_view path) {
    const std::vector<Canvas*> canvases = Canvas::InOrder();
    Objects candidates;
    for (const Canvas* canvas : canvases | std::views::reverse) Collect(canvas->Object(), false, candidates);
    Objects matches;
    for (const std::string& step : Text::Split(path, '/')) {
        matches = Matching(std::exchange(candidates, {}), step);
        for (SceneObject* match : matches) Collect(*match, true, candidates);
    }
    return matches.empty() ? nullptr : matches.front();
}

Vec2 User::PointAt(std::string_view path) {
    return Middle(Need(path));
}

Vec2 User::PointAt(SceneObject& object) {
    return Middle(object);
}

bool User::CanClick(std::string_view path) {
    SceneObject* object = Find(path);
    return object && WhyUnclickable(*object).empty();
}

void User::Click(std::string_view path) {
    SceneObject& object = Need(path);
    const std::string obstacle = WhyUnclickable(object);
    if (!obstacle.empty()) throw std::runtime_error(fmt::format("cannot click {}: it {}", object.Path(), obstacle));
    const Vec2 pixel = Middle(object);
    Input::Send(PointerEvent{PointerEvent::Kind::DOWN, pixel});
    Point(PointerEvent::Kind::UP, pixel);
}

void User::Type(std::string_view path, std::string_view text) {
    Click(path);
    if (!InputField::Focused()) throw std::runtime_error(fmt::format("\"{}\" is no input field", path));
    Input::Send(TextEvent{TextEvent::Kind::SELECT_ALL});
    Input::Send(TextEvent{TextEvent::Kind::INSERT, std::string(text)});
    RunFrames(1);
}

void User::PressEnter() {
    Input::Send(TextEvent{TextEvent::Kind::ENTER});
    Tap(Key::CONFIRM);
}

void User::PressBack() {
    Tap(Key::BACK);
}

void User::Drag(Vec2 from, Vec2 to) {
    constexpr int STEPS = 10;
    Point(PointerEvent::Kind::DOWN, from);
    for (int step = 1; step <= STEPS; ++step) Point(PointerEvent::Kind::MOVE, Lerp(from, to, step / float{STEPS}));
    Point(PointerEvent::Kind::UP, to);
}

std::string User::Read(std::string_view path) {
    const SceneObject& object = Need(path);
    if (const auto* field = object.Get<InputField>()) return field->Text();
    if (const auto* label = object.GetInChildren<Label>()) return label->Text();
    throw std::runtime_error(fmt::format("{} shows no text", object.Path()));
}

std::vector<std::string> User::ReadAll() {
    Objects objects;
    for (const Canvas* canvas : Canvas::InOrder()) Collect(canvas->Object(), false, objects);
    std::vector<std::string> texts;
    for (const SceneObject* object : objects) {
        if (const auto* label = object->Get<Label>()) texts.push_back(label->Text());
    }
    return texts;
}

}  // namespace brimbo
