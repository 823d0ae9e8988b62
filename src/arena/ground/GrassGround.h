#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

class GrassManager;
class MeshRenderer;
struct MeshData;

/// A mesh over the whole grid with one vertex for each tile, at the tile's index, all clear white.
MeshData GridMesh(const GrassManager& grid);

/// Rebuilds the mesh of its object's MeshRenderer from the grid, every frame and without allocating.
class GroundRenderer : public Component {
public:
    void Refresh();

protected:
    void OnFirstFrame() override;

    Ref<MeshRenderer> m_meshFilter;

private:
    void OnFrame() override { Refresh(); }

    /// The buffers, and what never changes in them.
    virtual MeshData RefreshMeshSize(const GrassManager& grid) const = 0;
    virtual void Fill(const GrassManager& grid, MeshData& mesh) = 0;

    Ref<GrassManager> m_grassManager;
};

/// One team's paint: each tile's vertex is as opaque as the team's paint there has grown.
class GrassGround : public GroundRenderer {
public:
    static void Describe(Schema<GrassGround>& schema);

private:
    void OnFirstFrame() override;
    MeshData RefreshMeshSize(const GrassManager& grid) const override;
    void Fill(const GrassManager& grid, MeshData& mesh) override;

    int m_teamId = 0;
};

/// The paint of teams 0 and 1 in one mesh. Red and alpha carry team 0's presence and growth, green and blue team 1's.
class GrassGround2 : public GroundRenderer {
    void OnFirstFrame() override;
    MeshData RefreshMeshSize(const GrassManager& grid) const override;
    void Fill(const GrassManager& grid, MeshData& mesh) override;
};

}  // namespace smudgery
