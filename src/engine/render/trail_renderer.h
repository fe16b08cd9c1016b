#pragma once

#include "engine/render/material.h"
#include "engine/render/renderable.h"

namespace brimbo {

/// A ribbon along the way its object has just come, tapering to nothing. It starts afresh each time it is shown.
class TrailRenderer : public Renderable {
public:
    static void Describe(Schema& schema);

    void Clear() { _points.clear(); }
    void Draw(DrawList& list) override;

private:
    struct Point {
        Vec3 position;
        double time;
    };

    void OnShow() override;
    void Follow();

    float _seconds = 0.3f;
    float _width = 0.5f;
    Color _head;
    Color _tail = Color{}.WithAlpha(0);
    Blend _blend = Blend::ALPHA;
    /// Oldest first.
    std::vector<Point> _points;
};

}  // namespace brimbo
