#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace smudgery {

class BakedNavMesh;

struct NavPath {
    /// From the start to the end, both included.
    std::vector<Vec3> corners;
    /// False when the path only leads as near to its goal as one can get.
    bool complete = false;
};

/// Who walks, and on what.
struct NavSettings {
    /// Paths keep this far from obstacles and from open edges.
    float agentRadius = 0.6f;
    float agentHeight = 1.6f;
    float stepHeight = 0.3f;
    /// The steepest walkable slope, in degrees.
    float maxSlope = 45;
    float cellSize = 0.2f;
    /// Colliders on these layers can be walked on, unless they are on a layer of the obstacles too.
    LayerMask ground = LayerMask::All();
    LayerMask obstacles;
};

/// The walkable area of the scene's static, solid colliders, as they are at its first frame or at an earlier query.
class NavMesh : public Component, public NavSettings {
public:
    static void Describe(Schema<NavMesh>& schema);

    NavMesh();
    ~NavMesh() override;

    /// Asks the scene's enabled NavMesh. An end that lies off the mesh is moved to the nearest point on it. False,
    /// with `path` unchanged, when there is no mesh or an end is far from it.
    static bool FindPath(const Vec3& from, const Vec3& to, NavPath& path);

    /// Takes in the colliders as they are now.
    void Bake();

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    std::unique_ptr<BakedNavMesh> m_baked;
};

}  // namespace smudgery
