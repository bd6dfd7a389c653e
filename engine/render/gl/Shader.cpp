/*
 * Builds a GL program from a shared vertex stage and one of two fragment stages. The constructor
 * attaches both, fixes the attribute slots and links, then either looks up the threshold or keeps
 * the driver's log as the problem text. Both need a current GL context.
 */
#include "engine/render/gl/Shader.h"

#include <array>

namespace engine {
namespace {

// Positions pass through unchanged, so callers supply them in clip space, from -1 to 1.
constexpr const char* kVertexSource = R"(
attribute vec2 position;
attribute vec2 texel;
attribute vec4 colour;
varying vec2 at;
varying vec4 tint;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    at = texel;
    tint = colour;
})";

// Medium precision cannot tell the pixels of an atlas page apart.
constexpr const char* kFragmentOpening = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 at;
varying vec4 tint;
)";

constexpr const char* kPlainSource = R"(
void main() {
    gl_FragColor = texture2D(picture, at) * tint;
})";

// The test sees alpha after tinting: with a threshold of 0.5, 0.5 is discarded and 0.6 stays.
constexpr const char* kAlphaTestSource = R"(
uniform float threshold;
void main() {
    gl_FragColor = texture2D(picture, at) * tint;
    if (gl_FragColor.a <= threshold) discard;
})";

}  // namespace

Shader::Shader(Kind kind) : program_(glCreateProgram()) {
    const std::string fragment =
        std::string(kFragmentOpening) + (kind == Kind::Plain ? kPlainSource : kAlphaTestSource);
    attach(GL_VERTEX_SHADER, kVertexSource);
    attach(GL_FRAGMENT_SHADER, fragment.c_str());
    // Bindings take effect only at the next link, so they must precede it. Sharing slots lets one
    // vertex layout serve both programs.
    glBindAttribLocation(program_, kPosition, "position");
    glBindAttribLocation(program_, kTexel, "texel");
    glBindAttribLocation(program_, kColour, "colour");
    glLinkProgram(program_);

    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked) {
        // The plain program has no such uniform and gets -1, which glUniform1f ignores.
        threshold_ = glGetUniformLocation(program_, "threshold");
    } else {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program_, log.size(), nullptr, log.data());
        problem_ = std::string("The graphics driver refused a shader. ") + log.data();
    }
}

void Shader::attach(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program_, shader);
    // This only marks the shader for deletion; it lives on while attached to the program.
    glDeleteShader(shader);
}

}  // namespace engine
