/*
 * Once a frame, in the physics phase, this updates the mood, lets the bot play, begins a gesture
 * when the rest is over and sends the events that are due. Events are filtered when they fall due,
 * not when they are planned, because the screen may have changed in between. The mood follows the
 * current scene and decides both the weights of the gestures and the forbidden buttons.
 */
#include "scenario/monkey/monkey.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/hit_test.h"
#include "foundation/project_global.h"
#include "scenario/monkey/sights.h"
#include "scenario/user.h"

namespace brimbo {
namespace {

// Seconds.
constexpr float LONGEST_ROAM = 200;
constexpr float EAGER_TIME = 40;

const PointerEvent* AsPointerDown(const MonkeyHands::Event& event) {
    const auto* pointer = std::get_if<PointerEvent>(&event);
    return pointer && pointer->kind == PointerEvent::Kind::DOWN ? pointer : nullptr;
}

bool Presses(const MonkeyHands::Event& event, Key which) {
    const auto* key = std::get_if<MonkeyHands::KeyEvent>(&event);
    return key && key->key == which && key->down;
}

}  // namespace

// It acts once the frame's answers have opened their popups and before the input is read, so it sees what it will hit.
Monkey::Monkey(uint64_t seed)
    : _random(seed),
      _moodEnds(Time::Now() + _random.Range(0.0f, LONGEST_ROAM)),
      _eachFrame(World::On(Phase::PHYSICS).Connect([this] { Act(); })) {}

void Monkey::Act() {
    ChangeMood();
    if (_bot) _bot->Play();
    // A rest of 3 lets three frames pass and begins the next gesture on the fourth. Gestures begun
    // here can still act this frame, since TakeDue comes after.
    if (--_framesToRest < 0) BeginGesture();
    for (const MonkeyHands::Event& event : _hands.TakeDue()) {
        if (HoldsBackFrom(event)) continue;
        Announce(event);
        MonkeyHands::Send(event);
    }
}

void Monkey::ChangeMood() {
    const bool wasInMatch = IsInMatch();
    if (Scenes::Current() == ProjectGlobal::PLAYSCENE_NAME) {
        if (wasInMatch) return;
        _mood = std::array{Mood::PLAYING, Mood::WINNING, Mood::RESTLESS}[Draw({1, 2, 1})];
        if (_mood == Mood::WINNING) _bot.emplace(_random.Next());
    } else if (wasInMatch || Time::Now() > _moodEnds) {
        // A mood from a match is neither ROAMING nor EAGER, so leaving a match leads to ROAMING.
        // Otherwise the two take turns.
        _bot.reset();
        _mood = _mood == Mood::ROAMING ? Mood::EAGER : Mood::ROAMING;
        _moodEnds = Time::Now() + (_mood == Mood::EAGER ? EAGER_TIME : _random.Range(0.0f, LONGEST_ROAM));
    }
}

bool Monkey::HoldsBackFrom(const MonkeyHands::Event& event) const {
    // A key has no position to compare with a button, so the open question alone decides.
    if (Presses(event, Key::BACK)) return !Sights::Answers("network_error", "Cancel").empty();
    if (Presses(event, Key::CONFIRM)) return User::Find("ExitUI") || !Sights::Answers("exit_play", "Ok").empty();
    const PointerEvent* press = AsPointerDown(event);
    // Covered buttons count: an earlier click of the same frame may close what covers them.
    return press && std::ranges::any_of(ForbiddenButtons(),
                                        [&](SceneObject* button) { return Sights::Covers(*button, press->position); });
}

std::vector<SceneObject*> Monkey::ForbiddenButtons() const {
    std::vector<SceneObject*> buttons = Sights::Answers("network_error", "Cancel");
    buttons.insert(buttons.end(), {User::Find("ExitUI/Ok"), User::Find("GDPR/Refuse")});
    if (_mood == Mood::EAGER) buttons.push_back(User::Find("StartLoadingUI/Cancel"));
    // RESTLESS is left out, so that mood may click its way out of a match, though the confirm key
    // stays blocked.
    if (_mood == Mood::PLAYING || _mood == Mood::WINNING) {
        std::ranges::copy(Sights::Answers("exit_play", "Ok"), std::back_inserter(buttons));
    }
    // HoldsBackFrom dereferences each entry, so buttons that were not found must go.
    std::erase(buttons, nullptr);
    return buttons;
}

void Monkey::Announce(const MonkeyHands::Event& event) {
    if (Presses(event, Key::BACK)) _pressed.Raise("back key");
    if (Presses(event, Key::CONFIRM)) _pressed.Raise("confirm key");
    const PointerEvent* press = AsPointerDown(event);
    // Act announces before it sends, so this finds the control as it is before the click can
    // change the screen.
    const Control* control = press ? HitTest(press->position).control : nullptr;
    if (control) _pressed.Raise(Sights::NameOf(control->Object()));
}

}  // namespace brimbo
