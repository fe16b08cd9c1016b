/*
 * Makes driver objects on demand, deletes them with their owner, and uses a context number to tell
 * live ids from dead ones. Id() stamps an object with the current number. ForgetAll() moves the
 * number on, which turns every earlier stamp stale at once without visiting the objects.
 */
#include "engine/render/gpu/gl_object.h"

#include <GLES3/gl3.h>

namespace brimbo {
namespace {

// Starts at 1 because an unused GlObject holds 0 and must not count as existing.
int currentContext = 1;

}  // namespace

GlObject::~GlObject() {
    if (!Exists()) return;
    switch (_kind) {
        case Kind::TEXTURE: glDeleteTextures(1, &_id); break;
        case Kind::BUFFER: glDeleteBuffers(1, &_id); break;
        case Kind::VERTEX_ARRAY: glDeleteVertexArrays(1, &_id); break;
        case Kind::FRAME_BUFFER: glDeleteFramebuffers(1, &_id); break;
        case Kind::RENDER_BUFFER: glDeleteRenderbuffers(1, &_id); break;
        case Kind::PROGRAM: glDeleteProgram(_id); break;
    }
}

bool GlObject::Exists() const {
    return _context == currentContext;
}

uint32_t GlObject::Id() {
    if (Exists()) return _id;
    switch (_kind) {
        case Kind::TEXTURE: glGenTextures(1, &_id); break;
        case Kind::BUFFER: glGenBuffers(1, &_id); break;
        case Kind::VERTEX_ARRAY: glGenVertexArrays(1, &_id); break;
        case Kind::FRAME_BUFFER: glGenFramebuffers(1, &_id); break;
        case Kind::RENDER_BUFFER: glGenRenderbuffers(1, &_id); break;
        case Kind::PROGRAM: _id = glCreateProgram(); break;
    }
    _context = currentContext;
    return _id;
}

void GlObject::ForgetAll() {
    ++currentContext;
}

}  // namespace brimbo
