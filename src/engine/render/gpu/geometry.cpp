/*
 * Sends vertices and indices to the graphics card, draws ranges of them as triangles, and counts
 * what was drawn. The vertex array object remembers the layout and the index buffer, so Draw binds
 * just that. The counts are shared by all geometries until TakeStats fetches and clears them.
 */
#include "engine/render/gpu/geometry.h"

#include <GLES3/gl3.h>

#include <bit>
#include <utility>

namespace brimbo {
namespace {

DrawStats stats;

// OpenGL takes an offset into the bound buffer in place of a pointer.
const void* BufferOffset(size_t bytes) {
    return std::bit_cast<const void*>(bytes);
}

}  // namespace

void Geometry::Draw(size_t firstIndex, size_t indexCount) {
    if (indexCount == 0) return;
    glBindVertexArray(_layout.Id());
    // The range is given in indices but OpenGL wants bytes: a first index of 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(uint32_t)));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(indexCount / 3);
}

DrawStats Geometry::TakeStats() {
    return std::exchange(stats, {});
}

void Geometry::UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
    const bool first = !IsUploaded();
    // Data that is sent a second time is likely to change again, so from then on the driver is
    // told to expect that.
    const GLenum usage = first ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    glBindVertexArray(_layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
    // Needs the vertex buffer bound, as each attribute records the buffer bound at that moment.
    // Later uploads refill the same buffer, so once is enough.
    if (first) DescribeLayout();
    UploadIndices(indices);
}

void Geometry::UploadIndices(std::span<const uint32_t> indices) {
    // The index buffer's binding belongs to the bound vertex array, so without this line it could
    // land in another geometry's.
    glBindVertexArray(_layout.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_DYNAMIC_DRAW);
    _indexCount = indices.size();
}

void Geometry::DescribeLayout() {
    GLuint location = 0;
    for (const auto& [components, type, offset] : _attributes) {
        const bool bytes = type == VertexAttribute::UNIT_BYTE;
        glEnableVertexAttribArray(location);
        // Locations follow the order of `_attributes`, which the shader's inputs must match. Bytes
        // are normalised, so 255 arrives as 1.0.
        glVertexAttribPointer(location++, components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              static_cast<GLsizei>(_stride), BufferOffset(offset));
    }
}

}  // namespace brimbo
