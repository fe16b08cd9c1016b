#include "engine/render/gpu/gl_object.h"

#include <GLES3/gl3.h>

namespace brimbo {
namespace {

int currentContext = 1;

}  // namespace

GlObject::~GlObject() {
    if (!Exists()) return;
    switch (_kind) {
        case KIND::TEXTURE: glDeleteTextures(1, &_id); break;
        case KIND::BUFFER: glDeleteBuffers(1, &_id); break;
        case KIND::VERTEX_ARRAY: glDeleteVertexArrays(1, &_id); break;
        case KIND::FRAME_BUFFER: glDeleteFramebuffers(1, &_id); break;
        case KIND::RENDER_BUFFER: glDeleteRenderbuffers(1, &_id); break;
        case KIND::PROGRAM: glDeleteProgram(_id); break;
    }
}

bool GlObject::Exists() const {
    return _context == currentContext;
}

uint32_t GlObject::Id() {
    if (Exists()) return _id;
    switch (_kind) {
        case KIND::TEXTURE: glGenTextures(1, &_id); break;
        case KIND::BUFFER: glGenBuffers(1, &_id); break;
        case KIND::VERTEX_ARRAY: glGenVertexArrays(1, &_id); break;
        case KIND::FRAME_BUFFER: glGenFramebuffers(1, &_id); break;
        case KIND::RENDER_BUFFER: glGenRenderbuffers(1, &_id); break;
        case KIND::PROGRAM: _id = glCreateProgram(); break;
    }
    _context = currentContext;
    return _id;
}

void GlObject::ForgetAll() {
    ++currentContext;
}

}  // namespace brimbo
