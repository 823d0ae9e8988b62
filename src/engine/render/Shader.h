#pragma once

#include <string>
#include <vector>

#include "engine/assets/Codec.h"

namespace smudgery {

/// Things are drawn in the order of their queues; from kTransparentQueue on, the furthest first.
inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kTransparentQueue = 3000;

enum class Blend { Off, Alpha, Additive };
enum class Cull { Back, Front, Off };

struct ShaderPass {
    static void Describe(Schema<ShaderPass>& schema);

    /// GLSL that follows shaders/Prelude.glsl. Without a vertex stage the pass gets the standard one.
    DataNode vertex;
    DataNode fragment;
    Blend blend = Blend::Off;
    Cull cull = Cull::Back;
    bool depthTest = true;
    bool depthWrite = true;
    /// Pulls the surface toward the camera in the depth test, so that it can lie on another one.
    bool decal = false;
    /// Draws only the triangles that have an outline, and only while "_OutlineWidth" is above zero.
    bool hull = false;
};

/// A file in `shaders/`: the properties that its materials have, with their defaults, and the passes that draw them.
struct Shader {
    static constexpr const char* kAssetFolder = "shaders";
    static void Describe(Schema<Shader>& schema);

    DataNode properties;
    int queue = kOpaqueQueue;
    /// In the order written; authored as a map by name, so that one shader can be laid over another.
    struct Passes : std::vector<ShaderPass> {
    } passes;
};

void Read(const DataNode& node, Shader::Passes& passes, const ReadContext& context);

}  // namespace smudgery
