/*
 * Builds a program from its two sources when it is first needed and hands uniforms to the driver.
 * Use and Locate go through Id, which compiles and links if the current context has no program
 * yet. That is why the sources are kept: after GlObject::ForgetAll the next use builds the program
 * again. Set writes to whichever program is in use, so Use has to come first.
 */
#include "engine/render/gpu/shader_program.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

namespace brimbo {
namespace {

// GLSL ES wants the version line before anything else, so this goes in front of the source.
constexpr const char* PREAMBLE = "#version 300 es\nprecision highp float;\n";
using DriverMessage = std::array<char, 1024>;

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const std::array pieces{PREAMBLE, source.c_str()};
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    DriverMessage message{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // Only marks the shader for deletion. It lives on while it is attached and goes with the
    // program.
    glDeleteShader(shader);
    // Thrown last, so a failed shader is already handed over and does not leak.
    if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + message.data());
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    DriverMessage message{};
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(program, message.size(), nullptr, message.data());
    if (!linked) throw std::runtime_error(std::string("A shader program does not link: ") + message.data());
}

}  // namespace

ShaderProgram::ShaderProgram(std::string vertexSource, std::string fragmentSource)
    : _vertexSource(std::move(vertexSource)), _fragmentSource(std::move(fragmentSource)) {}

void ShaderProgram::Use() {
    glUseProgram(Id());
}

int ShaderProgram::Locate(const char* name) {
    return glGetUniformLocation(Id(), name);
}

void ShaderProgram::Set(int location, int value) {
    glUniform1i(location, value);
}

void ShaderProgram::Set(int location, float value) {
    glUniform1f(location, value);
}

void ShaderProgram::Set(int location, Vec2 value) {
    glUniform2fv(location, 1, &value.x);
}

void ShaderProgram::Set(int location, Vec3 value) {
    glUniform3fv(location, 1, &value.x);
}

void ShaderProgram::Set(int location, Vec4 value) {
    glUniform4fv(location, 1, &value.x);
}

void ShaderProgram::Set(int location, const Mat4& value) {
    // No transposing: the matrix already lies in memory column by column, as the driver expects.
    glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
}

void ShaderProgram::Set(int location, std::span<const Vec4> values) {
    glUniform4fv(location, static_cast<GLsizei>(values.size()), &values.data()->x);
}

uint32_t ShaderProgram::Id() {
    if (!_program.Exists()) {
        Attach(_program.Id(), GL_VERTEX_SHADER, _vertexSource);
        Attach(_program.Id(), GL_FRAGMENT_SHADER, _fragmentSource);
        Link(_program.Id());
    }
    return _program.Id();
}

}  // namespace brimbo
