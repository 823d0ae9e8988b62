#pragma once

#include <optional>

#include "engine/math/Random.h"
#include "engine/scene/Component.h"
#include "foundation/Pool.h"

namespace smudgery {

class MeshRenderer;

/// A ribbon of leaf that unrolls from a flat curl into an upright blade, and then costs no more steps.
class Plant : public Component {
public:
    static void Describe(Schema<Plant>& schema);

    /// Makes the mesh anew, with all of its vertices at the origin.
    void Regenerate();
    /// `delta` is the growth, from 0 to 1.
    void UpdateVertexPositions(float delta);
    /// Starts the growth over, also that of a grown plant.
    void ResetTimer();

    /// The width at the foot.
    float m_baseSize = 30;
    /// Grown, it is nearly twice as high as this.
    float m_height = 1;
    /// Segments along the ribbon.
    int m_defintion = 32;
    float m_growDuration = 5;
    /// Turns of the curl at the start.
    float m_laps = 4;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<MeshRenderer> m_meshFilter;
    /// Seconds of growth left.
    float m_timer = 0;
};

/// Scatters plants around its object as that travels.
class PlantSeeder : public Component {
public:
    static void Describe(Schema<PlantSeeder>& schema);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void DropPlant();

    /// The way from one plant to the next.
    float m_plantDistance = 1;
    Ref<SceneObject> m_plant;
    std::optional<Pool> m_plantPool;
    Vec3 m_lastPosition;
    RandomStream m_scatter;
};

}  // namespace smudgery
