#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"

namespace smudgery {

/// A level's drawing: a character for each tile of one unit, centred on the world's origin. The text's first line is
/// the far side. Tile (0, 0) is at the near left.
class TileMap {
public:
    using Filter = std::function<bool(char symbol)>;

    /// A straight stretch of tile edges.
    struct Edge {
        Vec3 center;
        float length = 0;
        /// Points out of the tiles that the edge bounds.
        Vec3 outward;
    };

    TileMap() = default;
    explicit TileMap(const std::string& drawing);

    Vec2i Size() const { return m_size; }
    /// A blank beyond the drawing.
    char At(Vec2i tile) const;
    /// The world's x and z at the near left corner of tile (0, 0).
    Vec2i Origin() const { return -m_size / 2; }
    Vec3 CenterOf(Vec2i tile) const;

    // These list their answers in reading order.
    std::vector<Vec2i> Tiles(const Filter& filter) const;
    /// Groups of tiles that touch along their edges.
    std::vector<std::vector<Vec2i>> Regions(const Filter& filter) const;
    /// A few large rectangles of world x and z that cover those tiles and don't overlap.
    std::vector<Rect> Rectangles(const Filter& filter) const;

    /// Where a tile that is `inside` meets one that is `outside`, in stretches of at most `longest` tiles.
    std::vector<Edge> Edges(const Filter& inside, const Filter& outside, int longest) const;

private:
    /// Blanks the tile, and tells whether it was one that the filter wants.
    bool Take(Vec2i tile, const Filter& filter);

    /// From the near side to the far one.
    std::vector<std::string> m_rows;
    Vec2i m_size;
};

}  // namespace smudgery
