/*
 * Compiles a pass into a GL program and hands it the values of each draw. Construction links both
 * stages behind the shared prelude, then lists the active uniforms with the source of each one's
 * value; an AssetError on the way is reported and leaves the program empty. For a draw, Use comes
 * before Feed, since uniforms go to the program in use. Feed walks the list and passes the values
 * through Set, which skips those that the program already holds.
 */
#include "engine/render/gpu/Program.h"

#include <GLES3/gl3.h>

#include <cstdio>
#include <glm/gtc/type_ptr.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/gpu/Gpu.h"

namespace smudgery {
namespace {

constexpr std::string_view kStandardVertex = "void main() { Standard(); }";
/// A picture on a surface is drawn at least this many pixels large.
constexpr float kSmallestPicture = 256;

using TextBuffer = std::array<char, 2048>;

constexpr const char* kPreludeFile = "shaders/Prelude.glsl";
/// The compiler numbers the prelude's lines as those of this source string, and the shader's as those of 0.
constexpr int kPreludeSource = 1;

/// Nothing when the stage compiles; else the compiler's log.
std::optional<std::string> Compile(GLuint shader, GLenum stage, std::string_view code) {
    // The version directive has to come first, so it stands ahead of the prelude, and neither
    // prelude nor shader may carry its own. Line numbers restart at 1 for each of the two, so that
    // a message names the line in the text it belongs to.
    const std::string source = fmt::format("#version 300 es\n#define {}\n#line 1 {}\n{}\n#line 1 0\n{}",
                                           stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", kPreludeSource,
                                           Assets::ReadText(kPreludeFile).value_or(""), code);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return std::nullopt;
    TextBuffer log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    return std::string(log.data());
}

/// What every pass leans on the prelude for: the standard vertex stage, and the colour that a fragment stage writes.
std::string_view LeastStage(GLenum stage) {
    return stage == GL_VERTEX_SHADER ? kStandardVertex : "void main() { o_color = vec4(0.0); }";
}

/// A fault in the prelude breaks every shader: so it is named once, as the prelude's, when the prelude fails with the
/// least that a stage can hold.
void FailInPrelude(GLenum stage) {
    const std::string prelude = Assets::RequireText(kPreludeFile);
    if (prelude.find_first_not_of(" \t\r\n") == std::string::npos) {
        throw AssetError(fmt::format("{}:1: the file is empty", kPreludeFile));
    }
    const GLuint alone = glCreateShader(stage);
    const std::optional<std::string> log = Compile(alone, stage, LeastStage(stage));
    glDeleteShader(alone);
    if (!log) return;
    const std::string firstLine = log->substr(0, log->find('\n'));
    // A fault that the compiler meets only after the prelude, such as an unclosed bracket, lies at its end.
    int line = 1 + static_cast<int>(std::ranges::count(prelude, '\n'));
    // The log has to open with the prelude's number for its line to count: "1:12" gives 12.
    // Otherwise the line stays as set above, which for a prelude of 40 line breaks is 41.
    if (std::sscanf(log->c_str(), fmt::format("{}:%d", kPreludeSource).c_str(), &line) != 1) {
        throw AssetError(fmt::format("{}:{}: it lacks what every pass uses: {}", kPreludeFile, line, firstLine));
    }
    throw AssetError(fmt::format("{}:{}: {}", kPreludeFile, line, firstLine));
}

/// Throws AssetError.
void AttachStage(GLuint program, GLenum stage, const DataNode& code) {
    const GLuint shader = glCreateShader(stage);
    const std::optional<std::string> log = Compile(shader, stage, code.IsNull() ? kStandardVertex : code.Text());
    // Attached even when it failed: the deletion below then only marks the shader, and it goes
    // when the program does.
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!log) return;
    // Returns only when the prelude compiles by itself, so the pass's own code has to be blamed
    // after it.
    FailInPrelude(stage);
    code.Fail(*log);
}

void Link(GLuint program, const ShaderPass& pass) {
    AttachStage(program, GL_VERTEX_SHADER, pass.vertex);
    AttachStage(program, GL_FRAGMENT_SHADER, pass.fragment);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    TextBuffer log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    if (!linked) pass.fragment.Fail(log.data());
}

// The draw's overrides win over its material, and the material over the global values; null when
// none of them has the name.
const ShaderValues::Value* FindValue(std::string_view name, const DrawCall& call) {
    const ShaderValues::Value* value = call.overrides ? call.overrides->Find(name) : nullptr;
    if (!value) value = call.material.Find(name);
    return value ? value : GlobalShaderValues().Find(name);
}

TexturePtr TextureOf(const ShaderValues::Value* value) {
    if (const auto* texture = std::get_if<TexturePtr>(value)) return *texture;
    const auto* sprite = std::get_if<Sprite>(value);
    if (!sprite) return nullptr;
    const Vec2 size = sprite->Size();
    // Asks for a longer side of at least 256: 64 by 32 is scaled by 4 to 256 by 128, while 512 by
    // 100 keeps its size. The 1 in the inner max keeps an empty sprite from dividing by zero.
    return sprite->TextureFor(size * std::max(1.0f, kSmallestPicture / std::max({size.x, size.y, 1.0f})), true);
}

}  // namespace

Program::Program(const ShaderPass& pass) : m_program(GpuObject::Kind::Program) {
    try {
        Link(m_program.Name(), pass);
        ListUniforms();
    } catch (const AssetError& error) {
        Assets::Report(error);
        m_program = {};
    }
}

void Program::Use() const { glUseProgram(m_program.Name()); }

void Program::ListUniforms() {
    static const std::map<std::string_view, Source> kBuiltIn = {
        {"u_model", Source::Model},
        {"u_normalMatrix", Source::NormalMatrix},
        {"u_outlineScale", Source::OutlineScale},
        {"u_viewProjection", Source::ViewProjection},
        {"u_viewDirection", Source::ViewDirection},
        {"u_time", Source::Time},
    };
    GLint count = 0;
    glGetProgramiv(m_program.Name(), GL_ACTIVE_UNIFORMS, &count);
    int textureUnits = 0;
    for (GLint index = 0; index < count; ++index) {
        Uniform& uniform = m_uniforms.emplace_back();
        TextBuffer name{};
        glGetActiveUniform(m_program.Name(), index, name.size(), nullptr, &uniform.count, &uniform.type, name.data());
        // An array is listed as name[0]. Its location is looked up by that full name, and the
        // bracket is cut off only afterwards, so that properties and built-ins match by plain
        // name.
        uniform.location = glGetUniformLocation(m_program.Name(), name.data());
        uniform.name = name.data();
        uniform.name = uniform.name.substr(0, uniform.name.find('['));
        if (const auto found = kBuiltIn.find(uniform.name); found != kBuiltIn.end()) uniform.source = found->second;
        // Each sampler keeps a unit of its own, counted from 0 in listing order, so that the
        // textures of one draw do not displace each other.
        if (uniform.type == GL_SAMPLER_2D) uniform.textureUnit = textureUnits++;
    }
}

void Program::Feed(const DrawCall& call, Texture& white) {
    for (Uniform& uniform : m_uniforms) {
        const auto set = [&](const auto& value) { Set(uniform, glm::value_ptr(value), sizeof value / sizeof(float)); };
        switch (uniform.source) {
            case Source::Property: FeedProperty(uniform, call, white); break;
            case Source::Model: set(call.matrix); break;
            case Source::NormalMatrix: set(NormalMatrix(call.matrix)); break;
            case Source::OutlineScale: set(Vec4(OutlineScale(call.matrix))); break;
            case Source::ViewProjection: set(call.view.viewProjection); break;
            case Source::ViewDirection: set(Vec4(call.view.Forward(), 0)); break;
            case Source::Time: set(Vec4(Time::Now())); break;
        }
    }
}

void Program::FeedProperty(Uniform& uniform, const DrawCall& call, Texture& white) {
    const ShaderValues::Value* value = FindValue(uniform.name, call);
    if (uniform.type == GL_SAMPLER_2D) {
        const TexturePtr texture = TextureOf(value);
        // The texture is bound anew for each draw, as other programs count their units from 0 too;
        // the unit's number stays the same, so Set uploads it only once.
        glActiveTexture(GL_TEXTURE0 + uniform.textureUnit);
        (texture ? *texture : white).Bind();
        Set(uniform, glm::value_ptr(Vec4(static_cast<float>(uniform.textureUnit))), 4);
    } else if (const auto* vector = std::get_if<Vec4>(value)) {
        Set(uniform, glm::value_ptr(*vector), 4);
    } else if (const auto* list = std::get_if<std::vector<Vec4>>(value); list && !list->empty()) {
        Set(uniform, glm::value_ptr(list->front()), 4 * list->size());
    } else {
        Set(uniform, glm::value_ptr(uniform.name.ends_with("_ST") ? ShaderValues::kPlainTiling : Vec4(0)), 4);
    }
}

// The held numbers start out empty, so the first value is uploaded in any case, and later ones
// only when a number differs. This relies on nothing else writing these uniforms.
void Program::Set(Uniform& uniform, const float* numbers, size_t count) {
    if (std::ranges::equal(uniform.held, std::span(numbers, count))) return;
    uniform.held.assign(numbers, numbers + count);
    // Uploads no more elements than the uniform has or the numbers fill: 8 Vec4s for a vec4[5]
    // give min(5, 32 / 4) = 5. The four zeros of a missing value give 4 / 16 = 0 for a mat4, so
    // nothing is read past their end.
    const auto elements = [&](int size) { return std::min(uniform.count, static_cast<int>(count) / size); };
    switch (uniform.type) {
        case GL_FLOAT: glUniform1fv(uniform.location, 1, numbers); break;
        case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, numbers); break;
        case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, numbers); break;
        case GL_FLOAT_VEC4: glUniform4fv(uniform.location, elements(4), numbers); break;
        case GL_FLOAT_MAT3: glUniformMatrix3fv(uniform.location, elements(9), GL_FALSE, numbers); break;
        case GL_FLOAT_MAT4: glUniformMatrix4fv(uniform.location, elements(16), GL_FALSE, numbers); break;
        default: glUniform1i(uniform.location, RoundToInt(numbers[0])); break;
    }
}

}  // namespace smudgery
