#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/Drawing.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"
#include "engine/render/gpu/Program.h"

namespace smudgery {

struct DrawCall {
    const Mesh& mesh;
    const Material& material;
    const View& view;
    Mat4 matrix{1};
    /// Values that go before the material's.
    const ShaderValues* overrides = nullptr;
};

/// The graphics context's state, and the one place where triangles are drawn.
class Gpu {
public:
    /// Opens a hidden window first if the run has none.
    static Gpu& Get();

    /// Use Get.
    Gpu();

    /// Expires with the context.
    std::weak_ptr<void> Lifetime() const { return m_lifetime; }

    void SetViewport(const Rect& viewport);
    void SetScissor(const std::optional<Rect>& scissor);
    /// Within the scissor. Always clears the depth.
    void Clear(const std::optional<Color>& color);

    /// Nothing happens for a pass that the material's shader lacks.
    void Draw(const DrawCall& call, size_t pass);
    void DrawAllPasses(const DrawCall& call);

    DrawStats stats;

private:
    struct State {
        Blend blend = Blend::Off;
        Cull cull = Cull::Off;
        bool depthTest = false;
        bool depthWrite = true;
        bool decal = false;
        bool mirrored = false;

        bool operator==(const State&) const = default;
    };

    void Apply(const State& state);

    std::shared_ptr<void> m_lifetime;
    std::unordered_map<const ShaderPass*, Program> m_programs;
    const Program* m_programInUse = nullptr;
    std::optional<State> m_state;
    TexturePtr m_white;
};

}  // namespace smudgery
