/*
 * Breaks gestures into single events, files them under the frame in which they fall due and hands
 * them out a frame at a time. The clock is the number of TakeDue calls, so a start of 0 means the
 * next call. Events of one frame keep the order in which they were planned, which puts a DOWN
 * before its UP even when both share a frame.
 */
#include "scenario/monkey/monkey_hands.h"

#include "engine/os/device.h"

namespace brimbo {

using enum PointerEvent::Kind;

void MonkeyHands::Click(Vec2 pixel, int pointer, int start, int held) {
    Plan(start, PointerEvent{DOWN, pixel, pointer});
    Plan(start + held, PointerEvent{UP, pixel, pointer});
}

void MonkeyHands::Drag(Vec2 from, Vec2 to, int pointer, int frames) {
    Plan(0, PointerEvent{DOWN, from, pointer});
    for (int frame = 1; frame <= frames; ++frame) {
        const float share = static_cast<float>(frame) / static_cast<float>(frames);
        Plan(frame, PointerEvent{MOVE, Lerp(from, to, share), pointer});
    }
    // The last MOVE has already reached the target in this same frame, so the pointer lifts where
    // it stands.
    Plan(frames, PointerEvent{UP, to, pointer});
}

void MonkeyHands::Press(Key key, int held) {
    Plan(0, KeyEvent{key, true});
    Plan(held, KeyEvent{key, false});
}

void MonkeyHands::Fill(Vec2 pixel, std::string text, int start) {
    Click(pixel, PointerEvent::MOUSE, start);
    // One frame after the click, so that the field can take the focus first.
    Plan(start + 1, TextEvent{TextEvent::Kind::SELECT_ALL});
    Plan(start + 1, TextEvent{TextEvent::Kind::INSERT, std::move(text)});
}

void MonkeyHands::LookAway(int frames) {
    Plan(0, FocusEvent{true});
    Plan(frames, FocusEvent{false});
}

void MonkeyHands::Plan(int start, Event event) {
    _planned.emplace(_frame + start, std::move(event));
}

std::vector<MonkeyHands::Event> MonkeyHands::TakeDue() {
    std::vector<Event> due;
    for (auto [next, end] = _planned.equal_range(_frame); next != end; ++next) due.push_back(next->second);
    // The frame moves on even when nothing was due. A negative start would file an event under a
    // frame already passed, and it would never come out.
    _planned.erase(_frame++);
    return due;
}

void MonkeyHands::Send(const Event& event) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) Input::Send(*pointer);
    if (const auto* text = std::get_if<TextEvent>(&event)) Input::Send(*text);
    if (const auto* key = std::get_if<KeyEvent>(&event)) Input::Send(key->key, key->down);
    if (const auto* focus = std::get_if<FocusEvent>(&event)) Device::Paused().Raise(focus->lost);
}

}  // namespace brimbo
