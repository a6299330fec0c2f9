/*
 * Builds one shader variant and sets it up for drawing. The constructor puts the same preamble of
 * defines before both sources, compiles and links them, and looks up the uniforms. Use then makes
 * the program current and sets those uniforms, so it must come before the draw call.
 */
#include "platform/gfx/GlProgram.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "platform/core/Error.h"

namespace Devaze::Platform {
namespace {

// position.z becomes w, so GL divides by it and x and y must arrive already multiplied by it. With
// z = 1, x = 400 on a screen 800 wide gives 400 * 2 / 800 - 1 = 0, the centre.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 uv;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
out vec3 texel;
out vec4 tint;

void main() {
    gl_Position = vec4(position.xy * 2.0 / screenSize - position.z, 0.0, position.z);
    texel = uv;
    tint = vec4(color.rgb * color.a, color.a);
})";

// The circle's edge fades over one pixel: with radius 10, coverage is 1 at distance 9.5, 0.5 at 10
// and 0 at 10.5.
constexpr const char* kFragmentShader = R"(
uniform highp sampler2DArray atlas;
uniform highp sampler2D picture;
uniform vec3 circle;
in vec3 texel;
in vec4 tint;
out vec4 pixel;

void main() {
    pixel = COLOR;
#if CLIPS_TO_CIRCLE
    pixel *= clamp(circle.z + 0.5 - distance(gl_FragCoord.xy, circle.xy), 0.0, 1.0);
#endif
})";

const char* ColorFormula(Reads reads) {
    if (reads == Reads::Atlas) return "texture(atlas, texel) * tint";
    return reads == Reads::OwnTexture ? "texture(picture, texel.xy) * tint" : "tint";
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL only marks the shader here and frees it once the program it is attached to is gone.
    glDeleteShader(shader);
}

}  // namespace

GlProgram::GlProgram(Reads reads, bool clipsToCircle) : _name(glCreateProgram()) {
    const std::string preamble =
        fmt::format("#version 300 es\nprecision highp float;\n#define COLOR {}\n#define CLIPS_TO_CIRCLE {:d}\n",
                    ColorFormula(reads), clipsToCircle);
    // The preamble goes first because #version must open the source.
    Attach(_name, GL_VERTEX_SHADER, preamble + kVertexShader);
    Attach(_name, GL_FRAGMENT_SHADER, preamble + kFragmentShader);
    glLinkProgram(_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[256] = "";
        glGetProgramInfoLog(_name, sizeof reason, nullptr, reason);
        // The destructor does not run for a constructor that throws.
        glDeleteProgram(_name);
        throw Error(fmt::format("O OpenGL ES 3 recusou o shader: {}", reason));
    }
    _screenSize = glGetUniformLocation(_name, "screenSize");
    // Without the clip the circle is unused and its location may be -1, which glUniform3f ignores.
    _circle = glGetUniformLocation(_name, "circle");
}

GlProgram::~GlProgram() {
    glDeleteProgram(_name);
}

void GlProgram::Use(Vec2 screenSize, Vec3 circle) const {
    glUseProgram(_name);
    glUniform2f(_screenSize, screenSize.x, screenSize.y);
    glUniform3f(_circle, circle.x, circle.y, circle.z);
}

}  // namespace Devaze::Platform
