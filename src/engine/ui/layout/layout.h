#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace brimbo {

class DataNode;

/// Puts the active children in a row, a column or a grid. Children that fill along the line share what is left of it.
class Layout : public Widget {
public:
    enum class Flow { ROW, COLUMN, GRID };

    struct Slot {
        SceneObject* child;
        Box box;
    };

    static void Describe(Schema& schema);

    std::vector<Slot> Arrange(const Box& box) const;
    std::optional<Vec2> PreferredSize(std::optional<float> width) const override;

private:
    void ReadFlow(DataNode node);
    std::vector<Slot> Pack(Vec2 room) const;
    std::vector<Slot> PackLine(Vec2 room, int axis) const;
    std::vector<Slot> PackGrid(Vec2 room) const;
    std::vector<SceneObject*> Members() const;

    Flow _flow = Flow::ROW;
    Vec2 _gap{0, 0};
    Insets _padding;
    Anchor _align;
    /// Of a grid; 0 takes as many as fit.
    int _columns = 0;
};

/// Sizes its object to the Label or Layout on it. Layout is never stale, so there is nothing to refresh.
class Fitter : public Component {
public:
    static void Describe(Schema& schema);

    /// `size` with the fitted sides replaced.
    Vec2 Fit(Vec2 size) const;
    glm::bvec2 Fits() const { return {_width, _height}; }

private:
    bool _width = false;
    bool _height = false;
    Vec2 _min{0, 0};
    Vec2 _max{1e6f, 1e6f};
};

}  // namespace brimbo
