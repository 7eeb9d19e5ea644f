/*
 * Builds a GL program from a fixed vertex shader and either the plain fragment shader or a
 * material's source, and sets its uniforms for drawing. The constructor links once, or twice when
 * a material's shader fails, and FindUniforms then records what Use has to fill in. Colours are
 * premultiplied by alpha on the way in and out. A GL context has to be current throughout, the
 * destructor included.
 */
#include "engine/render/Shader.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/render/TextureStorage.h"
#include "engine/storage/Resources.h"

namespace pintu {
namespace {

// Positions come in pixels with their w kept, so w is subtracted where 1 would be without
// perspective: on a target 800 wide, x = 400 at w = 1 becomes 0, the middle.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
uniform vec2 targetSize_;
out vec2 uv_;
flat out vec4 tint_;
void main() {
    uv_ = uv;
    tint_ = tint;
    gl_Position = vec4(position.xy * 2.0 / targetSize_ - position.w, 0.0, position.w);
})";

constexpr const char* kPrelude = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
uniform sampler2D _MainTex;
in vec2 uv_;
flat in vec4 tint_;
out vec4 color_;
vec4 Sample(sampler2D source, vec2 uv) {
    vec4 color = texture(source, uv);
    return vec4(color.rgb / max(color.a, 0.001), color.a);
}
#line 1
)";

constexpr const char* kPlainMain = "void main() { color_ = texture(_MainTex, uv_) * tint_; }";

// Shade returns straight colour, which is premultiplied here: (1, 0, 0, 0.5) becomes (0.5, 0, 0,
// 0.5). The tint is premultiplied already.
constexpr const char* kCustomMain = R"(
void main() {
    vec4 color = clamp(Shade(uv_), 0.0, 1.0);
    color_ = vec4(color.rgb * color.a, color.a) * tint_;
})";

void Attach(GLuint program, GLenum kind, const char* source, std::string& problems) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    char text[1024] = {};
    glGetShaderInfoLog(shader, sizeof text, nullptr, text);
    problems += text;
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives as long as it is attached to the program.
    glDeleteShader(shader);
}

// A single number fills all four parts, so it suits a vector of any length. A null pointer or a
// texture gives zeros.
Vector4 NumbersOf(const Material::Value* value) {
    if (const auto* whole = std::get_if<int>(value)) return Vector4(static_cast<float>(*whole));
    if (const auto* real = std::get_if<float>(value)) return Vector4(*real);
    const auto* vector = std::get_if<Vector4>(value);
    return vector ? *vector : Vector4(0);
}

}  // namespace

Shader::Shader(const std::string& name) {
    if (!name.empty()) {
        const auto source = Resources::main().Read("Shaders/" + name, Resources::Kind::Shader);
        if (!source) LOG_ERROR("there is no shader {}", name);
        // A missing source or a failed link falls through to the plain shader.
        if (source && Link(name, *source + kCustomMain)) return;
    }
    Link("for plain textures", kPlainMain);
}

Shader::~Shader() {
    glDeleteProgram(program_);
}

bool Shader::Link(const std::string& name, const std::string& fragment) {
    // Frees the program of a failed first attempt; GL ignores 0.
    glDeleteProgram(program_);
    program_ = glCreateProgram();
    std::string problems;
    Attach(program_, GL_VERTEX_SHADER, kVertex, problems);
    Attach(program_, GL_FRAGMENT_SHADER, (kPrelude + fragment).c_str(), problems);
    glLinkProgram(program_);
    GLint isLinked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &isLinked);
    // A shader that did not compile makes the link fail, so this one check covers both stages.
    if (isLinked) {
        FindUniforms();
        return true;
    }
    char text[1024] = {};
    glGetProgramInfoLog(program_, sizeof text, nullptr, text);
    LOG_ERROR("the shader {} is faulty: {}", name, problems + text);
    return false;
}

void Shader::FindUniforms() {
    targetSize_ = glGetUniformLocation(program_, "targetSize_");
    GLint count = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128] = {};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program_, i, sizeof name, nullptr, &length, &type, name);
        Uniform uniform{name, glGetUniformLocation(program_, name), type};
        // These two are left out because Use sets the size itself, and a sampler that is never set
        // reads unit 0.
        if (uniform.location != targetSize_ && uniform.name != "_MainTex") uniforms_.push_back(std::move(uniform));
    }
}

void Shader::Use(Vector2 targetSize, const Material* material, const Texture& white) const {
    glUseProgram(program_);
    glUniform2f(targetSize_, targetSize.x, targetSize.y);
    if (!material) return;
    int unit = 0;
    for (const auto& [name, location, type] : uniforms_) {
        const auto found = material->values().find(name);
        // A value that the material lacks is still set, to zero or to white, since a program keeps
        // its uniforms and would otherwise show those of the material before.
        const Material::Value* value = found == material->values().end() ? nullptr : &found->second;
        const Vector4 numbers = NumbersOf(value);
        switch (type) {
            case GL_SAMPLER_2D: {
                const auto* texture = std::get_if<TexturePtr>(value);
                // Counted up before use, so the first extra texture takes unit 1 and the main one
                // on unit 0 is left alone.
                glActiveTexture(GL_TEXTURE0 + ++unit);
                (texture && *texture ? **texture : white).storage().BindForReading();
                glUniform1i(location, unit);
                break;
            }
            case GL_FLOAT:
                glUniform1f(location, numbers.x);
                break;
            case GL_FLOAT_VEC2:
                glUniform2fv(location, 1, &numbers.x);
                break;
            case GL_FLOAT_VEC3:
                glUniform3fv(location, 1, &numbers.x);
                break;
            case GL_FLOAT_VEC4:
                glUniform4fv(location, 1, &numbers.x);
                break;
            default:
                // Whole numbers and booleans end up here; a float is cut off, 2.7 to 2.
                glUniform1i(location, static_cast<int>(numbers.x));
        }
    }
    // Callers bind the main texture to the active unit, so it has to be 0 again.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace pintu
