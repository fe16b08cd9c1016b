/*
 * Reads insets and anchors from data nodes, choosing the form by the node's shape.
 */
#include "engine/ui/box.h"

#include "base/data_node.h"

namespace brimbo {

void Read(DataNode node, Insets& insets) {
    if (node.IsList() && node.Items().size() == 4) {
        const auto sides = node.As<Vec4>();
        insets = {sides.x, sides.y, sides.z, sides.w};
    } else {
        const auto axes = node.As<Vec2>();
        insets = {axes.x, axes.y, axes.x, axes.y};
    }
}

void Read(DataNode node, Anchor& anchor) {
    if (!node.IsText()) return Read(node, anchor.at);
    const int index = node.Choice<int>(
        {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"});
    // The names run in rows of three from the bottom: "right" has index 5, so (5 % 3, 5 / 3) * 0.5
    // is (1, 0.5).
    anchor.at = Vec2(index % 3, index / 3) * 0.5f;
}

}  // namespace brimbo
