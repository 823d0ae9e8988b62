#pragma once

#include "engine/animation/Animatable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace smudgery {

struct View;

/// Something that cameras draw while it is enabled. Clips can drive its "color", its "alpha" and its material's
/// properties.
class Renderer : public Component, public Animatable {
public:
    static void Describe(Schema<Renderer>& schema);

    /// A mesh and where it lies in the world; no mesh for nothing.
    struct Geometry {
        const Mesh* mesh = nullptr;
        Mat4 matrix;
    };

    /// What to draw in that view. The mesh is good until the next call.
    virtual Geometry GeometryFor(const View& view) = 0;
    virtual Bounds WorldBounds() const = 0;

    std::optional<Vec4> AnimatedValue(std::string_view name) const override;
    void SetAnimatedValue(std::string_view name, const Vec4& value) override;

    /// This renderer's own.
    Material material;
    /// Within a queue, lower is drawn first.
    int sortingOrder = 0;
    /// The lightmap layout that the surface is part of, or -1, and the share of it that its uvs span.
    int lightmapIndex = -1;
    Rect lightmapRect{0, 0, 1, 1};

protected:
    explicit Renderer(const std::string& shaderName) : material(shaderName) {}
};

}  // namespace smudgery
