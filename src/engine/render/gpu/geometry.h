#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/render/gpu/gl_object.h"

namespace brimbo {

struct VertexAttribute {
    enum Type { FLOAT, UNIT_BYTE };  // UNIT_BYTE: 0..255 read as 0..1

    int components;
    Type type;
    size_t offset;
};

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Indexed triangles on the graphics card. The attributes take the shader locations 0, 1, 2 and so on.
class Geometry {
public:
    Geometry(size_t stride, std::vector<VertexAttribute> attributes)
        : _stride(stride), _attributes(std::move(attributes)) {}

    /// Replaces everything; fine to call every frame.
    template <typename Vertices>
    void Upload(const Vertices& vertices, std::span<const uint32_t> indices) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }
    /// Keeps the vertices of the last Upload.
    void UploadIndices(std::span<const uint32_t> indices);
    bool IsUploaded() const { return _layout.Exists(); }

    void Draw() { Draw(0, _indexCount); }
    void Draw(size_t firstIndex, size_t indexCount);

    /// What all geometry has drawn since the last call.
    static DrawStats TakeStats();

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices);
    void DescribeLayout();

    size_t _stride;
    std::vector<VertexAttribute> _attributes;
    size_t _indexCount = 0;
    GlObject _layout{GlObject::Kind::VERTEX_ARRAY};
    GlObject _vertices{GlObject::Kind::BUFFER};
    GlObject _indices{GlObject::Kind::BUFFER};
};

}  // namespace brimbo
