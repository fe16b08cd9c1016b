#pragma once

#include <cstdint>

namespace brimbo {

/// Owns one object of the graphics driver. It is made at first use, so holding one costs nothing without a context.
class GlObject {
public:
    enum class Kind { TEXTURE, BUFFER, VERTEX_ARRAY, FRAME_BUFFER, RENDER_BUFFER, PROGRAM };

    explicit GlObject(Kind kind) : _kind(kind) {}
    ~GlObject();
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    /// False before first use, and again once the context that made it has gone.
    bool Exists() const;
    uint32_t Id();

    /// Call before the context closes. It takes its objects with it, and their owners must not delete them again.
    static void ForgetAll();

private:
    Kind _kind;
    uint32_t _id = 0;
    int _context = 0;
};

}  // namespace brimbo
