/*
 * Names the keys of a shader file and the fields they fill, and reads the passes one by one in the
 * order of their entries.
 */
#include "engine/render/Shader.h"

#include "engine/assets/Schema.h"

namespace smudgery {

void ShaderPass::Describe(Schema<ShaderPass>& schema) {
    schema.Field("vertex", &ShaderPass::vertex).Field("fragment", &ShaderPass::fragment);
    schema.Field("blend", &ShaderPass::blend).Field("cull", &ShaderPass::cull);
    schema.Field("depthTest", &ShaderPass::depthTest).Field("depthWrite", &ShaderPass::depthWrite);
    schema.Field("decal", &ShaderPass::decal).Field("hull", &ShaderPass::hull);
}

void Shader::Describe(Schema<Shader>& schema) {
    schema.Field("properties", &Shader::properties).Field("queue", &Shader::queue).Field("passes", &Shader::passes);
}

void Read(const DataNode& node, Shader::Passes& passes, const ReadContext&) {
    // Reading replaces the passes held before rather than adding to them.
    passes.clear();
    for (const auto& [name, body] : node.Entries()) {
        passes.push_back(ReadAs<ShaderPass>(body));
        const ShaderPass& pass = passes.back();
        // A fragment stage is required and a list or map won't do, while a vertex stage may be
        // null.
        if (!pass.fragment.IsScalar()) name.Fail("the pass '" + name.Text() + "' has no fragment code");
        if (!pass.vertex.IsNull() && !pass.vertex.IsScalar()) pass.vertex.Fail("the vertex code must be text");
    }
}

}  // namespace smudgery
