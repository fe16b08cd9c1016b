#pragma once

#include <span>
#include <string>

#include "base/math.h"
#include "engine/render/gpu/gl_object.h"

namespace brimbo {

/// A vertex and a fragment shader in GLSL ES 3.00, without their version and precision lines. They are compiled at
/// first use; one that does not compile throws with the driver's message.
class ShaderProgram {
public:
    ShaderProgram(std::string vertexSource, std::string fragmentSource);

    void Use();
    /// A uniform's location, or -1 (which Set ignores) when the program has no such uniform.
    int Locate(const char* name);

    /// These set a uniform of the program in use.
    static void Set(int location, int value);
    static void Set(int location, float value);
    static void Set(int location, Vec2 value);
    static void Set(int location, Vec3 value);
    static void Set(int location, Vec4 value);
    static void Set(int location, const Mat4& value);
    static void Set(int location, std::span<const Vec4> values);

private:
    uint32_t Id();

    std::string _vertexSource;
    std::string _fragmentSource;
    GlObject _program{GlObject::Kind::PROGRAM};
};

}  // namespace brimbo
