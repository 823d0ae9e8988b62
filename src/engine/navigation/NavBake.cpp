/*
 * Turns solid shapes into the bytes of a Detour navigation mesh. The ground alone sets the extent
 * of a grid of columns; each solid is then probed from above and below in the columns it covers
 * and leaves a span of height there. Recast narrows these spans to where the agent fits, outlines
 * the rest and cuts it into polygons, which Detour packs. All solids must be filled in before
 * Finish is called. A step that fails throws through Check, while having nothing to walk on gives
 * an empty result.
 */
#include "engine/navigation/NavBake.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <stdexcept>

namespace smudgery {
namespace {

constexpr float kCellHeight = 0.05f;
constexpr float kMostCells = 16e6f;
/// In cells: how far a simplified outline may stray, and the smallest island that is kept.
constexpr float kOutlineError = 0.9f;
constexpr int kSmallestIsland = 8;
/// Short edges keep the polygons compact, and with that the search's idea of distance.
constexpr float kLongestEdge = 6;
constexpr unsigned short kWalkable = 1;

void Check(bool succeeded, const char* problem) {
    if (!succeeded) throw std::runtime_error(problem);
}

// Ties memory from Recast or Detour to its own release function, so that a Check that throws
// further on leaks nothing.
template <class T>
auto Own(T* memory, void (*release)(T*)) {
    Check(memory != nullptr, "out of memory");
    return std::unique_ptr<T, void (*)(T*)>(memory, release);
}

class Baker {
public:
    Baker(const NavSettings& settings, const Bounds& groundBounds) : m_settings(settings), m_bounds(groundBounds) {
        // The empty rim makes the ground's outer edges count as edges.
        m_bounds.min -= settings.cellSize;
        // The added headroom keeps obstacles that hang above the highest ground, but within the
        // agent's height, inside the grid.
        m_bounds.max += Vec3(settings.cellSize, settings.agentHeight, settings.cellSize);
        const Vec3 cells = m_bounds.Size() / settings.cellSize;
        // At a cell size of 0.2, square ground has to stay under 800 units a side, rim included:
        // 4000 by 4000 columns are already too many.
        Check(settings.cellSize > 0 && cells.x * cells.z < kMostCells, "'cellSize' is too small for this much ground");
        Check(rcCreateHeightfield(&m_context, *m_field, CeilToInt(cells.x), CeilToInt(cells.z), &m_bounds.min.x,
                                  &m_bounds.max.x, settings.cellSize, kCellHeight),
              "out of memory");
    }

    /// Fills the columns whose middles lie over the ground, or that an obstacle reaches into at all.
    void Fill(const NavSolid& solid) {
        // Almost half a cell of reach lets a thin wall between two middles still block its column.
        // Ground gets next to none, so that it does not grow past its edges.
        const float reach = solid.isObstacle ? m_settings.cellSize * 0.49f : 1e-3f;
        // The upward part of a surface normal is the cosine of its slope. With a limit of 45
        // degrees that is 0.707, so a slope of 30 (0.866) passes and one of 60 (0.5) does not.
        const float flattest = std::cos(m_settings.maxSlope * kDegToRad);
        const Bounds bounds = solid.shape.WorldBounds();
        const float above = bounds.max.y + 1;
        const float below = bounds.min.y - 1;
        const Vec3 first = (bounds.min - m_bounds.min) / m_settings.cellSize;
        const Vec3 last = (bounds.max - m_bounds.min) / m_settings.cellSize;
        // Clamping to the field trims obstacles that stick out beyond the ground.
        for (int z = std::max(0, FloorToInt(first.z)); z <= std::min(m_field->height - 1, FloorToInt(last.z)); ++z) {
            for (int x = std::max(0, FloorToInt(first.x)); x <= std::min(m_field->width - 1, FloorToInt(last.x)); ++x) {
                const Vec3 middle = m_bounds.min + (Vec3(x, 0, z) + 0.5f) * m_settings.cellSize;
                const auto top = solid.shape.Cast({WithY(middle, above), -kUp}, reach, above - below);
                const auto bottom = top ? solid.shape.Cast({WithY(middle, below), kUp}, reach, above - below) : top;
                if (!bottom) continue;
                const bool walkable = !solid.isObstacle && top->normal.y >= flattest;
                AddSpan(x, z, bottom->point.y, top->point.y, walkable);
            }
        }
    }

    std::vector<unsigned char> Finish() {
        const int height = CeilToInt(m_settings.agentHeight / kCellHeight);
        const int climb = RoundToInt(m_settings.stepHeight / kCellHeight);
        // Takes the walkable mark off spans with too little room above them. The compact field
        // keeps the marks it finds, so this has to happen first.
        rcFilterWalkableLowHeightSpans(&m_context, height, *m_field);

        const auto open = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
        const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
        // Each stage reads what the one before it left in `open`. Eroding by the agent's radius
        // comes before the regions, so that the finished mesh is where the agent's middle may go
        // and a path on it can be treated as that of a point.
        Check(rcBuildCompactHeightfield(&m_context, height, climb, *m_field, *open) &&
                  rcErodeWalkableArea(&m_context, Cells(m_settings.agentRadius), *open) &&
                  rcBuildDistanceField(&m_context, *open) &&
                  rcBuildRegions(&m_context, *open, 0, kSmallestIsland, kSmallestIsland) &&
                  rcBuildContours(&m_context, *open, kOutlineError, Cells(kLongestEdge), *outlines),
              "the ground is too intricate");
        // No outline means that nothing walkable is left, which is a valid result and not an
        // error.
        if (outlines->nconts == 0) return {};
        Check(rcBuildPolyMesh(&m_context, *outlines, DT_VERTS_PER_POLYGON, *polygons), "the ground is too intricate");
        return Pack(*polygons);
    }

private:
    // Rounds up, but forgives a small error: 3.0005 cells give 3, while 3.2 give 4.
    int Cells(float length) const { return CeilToInt(length / m_settings.cellSize - 1e-3f); }

    void AddSpan(int x, int z, float bottom, float top, bool walkable) {
        if (top < m_bounds.min.y || bottom > m_bounds.max.y) return;
        const auto level = [&](float y) {
            return Clamp(RoundToInt((y - m_bounds.min.y) / kCellHeight), 0, RC_SPAN_MAX_HEIGHT - 1);
        };
        // A span must be at least one step thick. A flat floor 1 unit above the grid's bottom has
        // top and bottom at level 20, and becomes the span from 19 to 20.
        const int high = std::max(level(top), 1);
        Check(rcAddSpan(&m_context, *m_field, x, z, static_cast<unsigned short>(std::min(level(bottom), high - 1)),
                        static_cast<unsigned short>(high), walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, 1),
              "out of memory");
    }

    std::vector<unsigned char> Pack(rcPolyMesh& polygons) const {
        // A default dtQueryFilter passes over polygons without any flag, so each one needs this
        // for a search to enter it.
        std::fill_n(polygons.flags, polygons.npolys, kWalkable);
        dtNavMeshCreateParams params{};
        params.verts = polygons.verts;
        params.vertCount = polygons.nverts;
        params.polys = polygons.polys;
        params.polyAreas = polygons.areas;
        params.polyFlags = polygons.flags;
        params.polyCount = polygons.npolys;
        params.nvp = polygons.nvp;
        // Detour takes these in world units, unlike the counts of cells and steps that Recast was
        // given.
        params.walkableHeight = m_settings.agentHeight;
        params.walkableRadius = m_settings.agentRadius;
        params.walkableClimb = m_settings.stepHeight;
        rcVcopy(params.bmin, polygons.bmin);
        rcVcopy(params.bmax, polygons.bmax);
        params.cs = polygons.cs;
        params.ch = polygons.ch;

        unsigned char* bytes = nullptr;
        int size = 0;
        Check(dtCreateNavMeshData(&params, &bytes, &size), "the ground is too intricate");
        // The bytes are copied into the vector; `owner` then frees Detour's block, also when the
        // copy throws.
        const auto owner = Own<void>(bytes, dtFree);
        return {bytes, bytes + size};
    }

    // Held by reference, so the settings must outlive the baker.
    const NavSettings& m_settings;
    Bounds m_bounds;
    rcContext m_context{false};
    std::unique_ptr<rcHeightfield> m_field = std::make_unique<rcHeightfield>();
};

}  // namespace

std::vector<unsigned char> BakeNavData(std::span<const NavSolid> solids, const NavSettings& settings) {
    std::optional<Bounds> ground;
    for (const NavSolid& solid : solids) {
        if (solid.isObstacle) continue;
        if (!ground) ground = solid.shape.WorldBounds();
        // Obstacles do not widen the grid, so one far away from the ground costs no columns.
        ground->Include(solid.shape.WorldBounds());
    }
    if (!ground) return {};
    Baker baker(settings, *ground);
    for (const NavSolid& solid : solids) baker.Fill(solid);
    return baker.Finish();
}

}  // namespace smudgery
