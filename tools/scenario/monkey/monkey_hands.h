#pragma once

#include <map>
#include <variant>

#include "engine/input/input.h"

namespace brimbo {

/// Plays gestures out over the frames that they take. Any number can be under way at once. Times are in frames from
/// now.
class MonkeyHands {
public:
    struct KeyEvent {
        Key key;
        bool down;
    };
    struct FocusEvent {
        bool lost;
    };
    using Event = std::variant<PointerEvent, TextEvent, KeyEvent, FocusEvent>;

    void Click(Vec2 pixel, int pointer, int start = 0, int held = 0);
    void Drag(Vec2 from, Vec2 to, int pointer, int frames);
    void Press(Key key, int held);
    /// Clicks the field there and replaces its text.
    void Fill(Vec2 pixel, std::string text, int start);
    /// Switches to another program, and back.
    void LookAway(int frames);
    void Plan(int start, Event event);

    /// This frame's events, in order. Call it once a frame.
    std::vector<Event> TakeDue();
    static void Send(const Event& event);

private:
    std::multimap<int64_t, Event> _planned;
    int64_t _frame = 0;
};

}  // namespace brimbo
