#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/color.h"
#include "engine/ui/box.h"

namespace brimbo {

class Texture;

struct Corner {
    Vec2 at;
    Vec2 uv;
    Color color;
};

/// The triangles of one frame's UI in drawing order, in pixels. Clipping cuts the triangles themselves, so only a
/// change of texture starts another draw call.
class UiMesh {
public:
    struct Vertex {
        Vec2 at;
        Vec2 uv;
        /// Premultiplied.
        uint32_t color;
    };
    struct Run {
        /// Null for plain colour.
        std::shared_ptr<Texture> texture;
        size_t firstIndex;
        size_t indexCount;
    };

    void Clear();
    /// A convex polygon of three or four corners.
    void Add(std::span<const Corner> polygon, const Box& clip, const std::shared_ptr<Texture>& texture);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    const std::vector<Run>& Runs() const { return _runs; }

private:
    void Append(std::span<const Corner> polygon, const std::shared_ptr<Texture>& texture);

    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Run> _runs;
};

}  // namespace brimbo
