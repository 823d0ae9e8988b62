#pragma once

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/gpu/GpuObject.h"

namespace smudgery {

struct DrawCall;

/// One pass of a shader, compiled.
class Program {
public:
    /// Logs an error and stays unusable when the pass does not compile.
    explicit Program(const ShaderPass& pass);

    explicit operator bool() const { return static_cast<bool>(m_program); }
    void Use() const;
    /// Hands the program in use all its values. `white` stands in for missing textures.
    void Feed(const DrawCall& call, Texture& white);

private:
    /// Where a uniform's value comes from.
    enum class Source { Property, Model, NormalMatrix, OutlineScale, ViewProjection, ViewDirection, Time };

    struct Uniform {
        std::string name;
        Source source = Source::Property;
        int location = 0;
        unsigned type = 0;
        int count = 1;
        int textureUnit = 0;
        /// What the program holds now: most values stay the same from one draw to the next.
        std::vector<float> held;
    };

    void ListUniforms();
    static void FeedProperty(Uniform& uniform, const DrawCall& call, Texture& white);
    static void Set(Uniform& uniform, const float* numbers, size_t count);

    GpuObject m_program;
    std::vector<Uniform> m_uniforms;
};

}  // namespace smudgery
