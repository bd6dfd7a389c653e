// The two programs that everything is drawn with. A software renderer pays for each instruction at every
// pixel, so the one that tests alpha is kept apart and used only for the shapes of clips.
#pragma once

#include <string>

#include <GLES2/gl2.h>

namespace engine {

class Shader {
public:
    enum class Kind { Plain, AlphaTest };
    enum Attribute : GLuint { kPosition, kTexel, kColour };

    explicit Shader(Kind kind);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader() { glDeleteProgram(program_); }

    // Empty when it can be used.
    const std::string& problem() const { return problem_; }
    void use() const { glUseProgram(program_); }
    // While it is in use. Pixels that are no more opaque than this are left out.
    void setThreshold(float alpha) const { glUniform1f(threshold_, alpha); }

private:
    void attach(GLenum stage, const char* source);

    GLuint program_;
    GLint threshold_ = -1;
    std::string problem_;
};

}  // namespace engine
