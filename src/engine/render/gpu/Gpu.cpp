/*
 * Draws meshes pass by pass while caching the context's state. Draw returns early when there is
 * nothing to show, fetches the uploaded mesh and the pass's program, feeds it the values, and lets
 * Apply change the fixed state. The cache holds good only while nothing but Apply sets that state.
 */
#include "engine/render/gpu/Gpu.h"

#include <GLES3/gl3.h>

#include "engine/render/Window.h"
#include "engine/render/gpu/GpuMesh.h"

namespace smudgery {
namespace {

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

/// x, y, width and height in whole pixels; neighbours share their edges.
glm::ivec4 Snapped(const Rect& rect) {
    // The edges are rounded, not the width: x = 10.4 and width 5.2 give 10 to 16, so 6 wide, and a
    // neighbour from 15.6 starts at 16.
    const Vec2i min(RoundToInt(rect.x), RoundToInt(rect.y));
    const Vec2i max(RoundToInt(rect.Max().x), RoundToInt(rect.Max().y));
    return {min, glm::max(max - min, Vec2i(0))};
}

}  // namespace

Gpu& Gpu::Get() {
    // The constructor makes GL calls, so a context must exist first. Calling Get before the real
    // window is opened makes Window::Open throw, as the run then has a window already.
    if (!FindService<Window>()) Window::Open({.size = {16, 16}, .hidden = true});
    return Service<Gpu>();
}

Gpu::Gpu() : m_lifetime(std::make_shared<bool>()), m_white(Texture::Solid(kWhite)) {
    // Alpha8 rows are packed without padding, which GL's default alignment of 4 would misread at
    // widths such as 5.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    glPolygonOffset(-1, -4);
}

void Gpu::SetViewport(const Rect& viewport) {
    const glm::ivec4 box = Snapped(viewport);
    glViewport(box.x, box.y, box.z, box.w);
}

void Gpu::SetScissor(const std::optional<Rect>& scissor) {
    Switch(GL_SCISSOR_TEST, scissor.has_value());
    if (!scissor) return;
    const glm::ivec4 box = Snapped(*scissor);
    glScissor(box.x, box.y, box.z, box.w);
}

void Gpu::Clear(const std::optional<Color>& color) {
    Apply({});  // Clearing heeds the depth mask.
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Gpu::Draw(const DrawCall& call, size_t passIndex) {
    const Shader* shader = call.material.GetShader();
    if (!shader || passIndex >= shader->passes.size()) return;
    const ShaderPass& pass = shader->passes[passIndex];
    if (pass.hull && call.material.GetFloat("_OutlineWidth") <= 0) return;

    const GpuMesh& mesh = GpuMesh::Of(call.mesh);
    if (mesh.TriangleCount(pass.hull) == 0) return;
    // Built at first use and kept, even if unusable, so it is not tried again each frame. Map
    // elements stay put when the map grows, so m_programInUse remains valid.
    Program& program = m_programs.try_emplace(&pass, pass).first->second;
    if (!program) return;

    if (std::exchange(m_programInUse, &program) != &program) program.Use();
    program.Feed(call, *m_white);
    const Blend blend = pass.blend == Blend::Off && call.material.IsMadeTransparent() ? Blend::Alpha : pass.blend;
    Apply({blend, pass.cull, pass.depthTest, pass.depthWrite, pass.decal, IsMirrored(call.matrix)});
    mesh.Draw(pass.hull);
    ++stats.draws;
    stats.triangles += mesh.TriangleCount(pass.hull);
}

void Gpu::DrawAllPasses(const DrawCall& call) {
    const Shader* shader = call.material.GetShader();
    for (size_t pass = 0; shader && pass < shader->passes.size(); ++pass) Draw(call, pass);
}

void Gpu::Apply(const State& state) {
    if (m_state == state) return;
    m_state = state;
    Switch(GL_BLEND, state.blend != Blend::Off);
    // Alpha adds up as coverage in every blend mode: 0.5 over 0.5 leaves 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, state.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_CULL_FACE, state.cull != Cull::Off);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    // A mirroring matrix reverses the winding, so the front face swaps with it.
    glFrontFace(state.mirrored ? GL_CCW : GL_CW);
    Switch(GL_DEPTH_TEST, state.depthTest);
    glDepthMask(state.depthWrite);
    Switch(GL_POLYGON_OFFSET_FILL, state.decal);
}

}  // namespace smudgery
