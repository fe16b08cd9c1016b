#pragma once

#include <vector>

#include "ai/tree/node.h"

namespace brimbo {

/// A node with ordered children, which it borrows. One child may serve several parents.
class CompositeNode : public Node {
public:
    void AddChild(Node& child) { children.push_back(&child); }
    const std::vector<Node*>& GetChildren() const { return children; }

    /// Throws: each kind of composite runs its children in its own way.
    bool Run(Player& p) override;

private:
    std::vector<Node*> children;
};

/// Runs its children until one returns true.
class Selector final : public CompositeNode {
public:
    bool Run(Player& p) override;
};

/// Runs its children until one returns false.
class Sequence final : public CompositeNode {
public:
    bool Run(Player& p) override;
};

/// Chooses between closing in, its first child, and tackling, its second. A tackle comes on a whim, and once the
/// character is in the air the attack is seen through.
class RandomSelector final : public CompositeNode {
public:
    bool Run(Player& p) override;
};

/// Runs its only child. Gates and target nodes do their own work first.
class Decorater : public CompositeNode {
public:
    bool Run(Player& p) override { return GetChildren().at(0)->Run(p); }
};

/// Gives `parent` its children and returns it, so that a tree can be written as one expression.
template <class... Children>
Node& Link(CompositeNode& parent, Children&... children) {
    (parent.AddChild(children), ...);
    return parent;
}

}  // namespace brimbo
