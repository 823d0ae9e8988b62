#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

class MeshRenderer;

/// Makes its object's mesh a flat sector of a circle, centred on the forward axis.
class ArchMesh : public Component {
public:
    static void Describe(Schema<ArchMesh>& schema);

    /// The whole opening.
    void SetAngle(float angle);
    void SetRadius(float radius);
    float angle() const { return m_angle; }
    float radius() const { return m_radius; }

    void RegenerateIfDirty();
    void Regenerate();

private:
    void OnFirstFrame() override { Regenerate(); }

    float m_angle = 30;
    float m_radius = 5;
    /// The number of triangles.
    int m_defintion = 32;
    bool m_dirty = false;
};

}  // namespace smudgery
