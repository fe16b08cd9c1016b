#pragma once

#include "base/color.h"
#include "base/math.h"
#include "engine/render/renderable.h"

namespace brimbo {

class Model;

/// A dotted line through points in the world. The dots march towards its end.
class LineRenderer : public Renderable {
public:
    static void Describe(Schema& schema);

    int PointCount() const { return static_cast<int>(_points.size()); }
    void PointCount(int count) { _points.resize(count); }
    Vec3 Point(int index) const { return _points.at(index); }
    void Point(int index, Vec3 position) { _points.at(index) = position; }

    void Draw(DrawList& list) override;

private:
    Model* _dot = nullptr;
    float _size = 0.2f;
    float _spacing = 1;
    Color _color;
    std::vector<Vec3> _points;
};

}  // namespace brimbo
