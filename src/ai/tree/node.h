#pragma once

namespace brimbo {

class Player;

/// One decision or action of a behaviour tree. Each character has nodes of its own, so a node may remember things
/// from tick to tick.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    /// True when this branch took care of the character for this tick; false when the situation is not its own.
    virtual bool Run(Player& p) = 0;
};

}  // namespace brimbo
