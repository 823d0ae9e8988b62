/*
 * Parses a text drawing into rows of characters and answers questions about its layout: matching
 * tiles, connected regions, covering rectangles and boundary edges. The searches start from
 * Tiles(), which fixes their reading order, and all but Tiles() itself work on a scratch copy of
 * the map. Take() blanks a tile in that copy once it is used, so that no later step counts it
 * again. The map itself stays unchanged after construction.
 */
#include "arena/level/TileMap.h"

#include <array>
#include <sstream>

namespace smudgery {
namespace {

// Means both "nothing here" and "already taken", so a space in a drawing can't be matched by
// Tiles() or Take(), whatever the filter says.
constexpr char kBlank = ' ';
constexpr std::array kSides{Vec2i(0, 1), Vec2i(1, 0), Vec2i(0, -1), Vec2i(-1, 0)};

}  // namespace

TileMap::TileMap(const std::string& drawing) {
    std::istringstream lines(drawing);
    for (std::string row; std::getline(lines, row);) {
        m_size = {std::max(m_size.x, static_cast<int>(row.size())), m_size.y + 1};
        m_rows.push_back(row);
    }
    // Row 0 becomes the text's last line, so y grows towards the far side. "ab" above "c" ends up
    // as the rows "c " and "ab", padded to equal width so that any x below m_size.x can be
    // indexed.
    std::ranges::reverse(m_rows);
    for (std::string& row : m_rows) row.resize(m_size.x, kBlank);
}

char TileMap::At(Vec2i tile) const {
    return tile.x >= 0 && tile.y >= 0 && tile.x < m_size.x && tile.y < m_size.y ? m_rows[tile.y][tile.x] : kBlank;
}

Vec3 TileMap::CenterOf(Vec2i tile) const {
    // Origin() divides whole numbers, so tile corners stay on whole units. A width of 5 starts at
    // -2, which puts the centre of tile 0 at -1.5.
    const Vec2 center = Vec2(Origin() + tile) + 0.5f;
    return {center.x, 0, center.y};
}

std::vector<Vec2i> TileMap::Tiles(const Filter& filter) const {
    std::vector<Vec2i> tiles;
    for (int y = m_size.y - 1; y >= 0; --y) {
        for (int x = 0; x < m_size.x; ++x) {
            if (m_rows[y][x] != kBlank && filter(m_rows[y][x])) tiles.emplace_back(x, y);
        }
    }
    return tiles;
}

std::vector<std::vector<Vec2i>> TileMap::Regions(const Filter& filter) const {
    TileMap rest = *this;
    std::vector<std::vector<Vec2i>> regions;
    for (const Vec2i& seed : Tiles(filter)) {
        if (!rest.Take(seed, filter)) continue;
        std::vector<Vec2i>& region = regions.emplace_back(1, seed);
        // A flood fill in which the region is its own queue: it grows while it is walked. Hence
        // the index, as push_back may invalidate iterators.
        for (size_t i = 0; i < region.size(); ++i) {
            for (const Vec2i& side : kSides) {
                if (rest.Take(region[i] + side, filter)) region.push_back(region[i] + side);
            }
        }
    }
    return regions;
}

std::vector<Rect> TileMap::Rectangles(const Filter& filter) const {
    TileMap rest = *this;
    // Checks the whole row before blanking it, so a row that fits only in part is left intact for
    // later rectangles. The width must be at least 1, or an empty row would count as taken.
    const auto takeRow = [&](Vec2i first, int width) {
        for (int x = 0; x < width; ++x) {
            const char symbol = rest.At(first + Vec2i(x, 0));
            if (symbol == kBlank || !filter(symbol)) return false;
        }
        rest.m_rows[first.y].replace(first.x, width, width, kBlank);
        return true;
    };

    std::vector<Rect> rectangles;
    // Greedy: widens to the right from the first free tile, then grows towards the near side as
    // long as full rows match.
    for (const Vec2i& corner : Tiles(filter)) {
        Vec2i size(0, 1);
        while (rest.Take(corner + Vec2i(size.x, 0), filter)) ++size.x;
        if (size.x == 0) continue;
        while (takeRow(corner - Vec2i(0, size.y), size.x)) ++size.y;
        // The corner is the far left tile. From corner (2, 5) with size (3, 2), the rectangle runs
        // from (2, 4) to (5, 6), before the origin is added.
        const Vec2i low = Origin() + corner - Vec2i(0, size.y - 1);
        rectangles.push_back(Rect::FromCorners(low, low + size));
    }
    return rectangles;
}

std::vector<TileMap::Edge> TileMap::Edges(const Filter& inside, const Filter& outside, int longest) const {
    std::vector<Edge> edges;
    for (const Vec2i& side : kSides) {
        const Vec2i along = side.x == 0 ? Vec2i(1, 0) : Vec2i(0, -1);  // As the reading goes.
        const Vec3 outward(side.x, 0, side.y);
        // A fresh copy for each side, since a corner tile has edges on more than one.
        TileMap rest = *this;
        for (const Vec2i& first : Tiles(inside)) {
            int length = 0;
            // `outside` looks at the untouched map and may be given a blank. It is asked before
            // Take(), so a tile without an edge here isn't used up.
            while (length < longest && outside(At(first + along * length + side)) &&
                   rest.Take(first + along * length, inside)) {
                ++length;
            }
            if (length == 0) continue;
            // Halfway between the first and last tile's centres, then half a unit out onto the
            // edge itself.
            const Vec3 middle = (CenterOf(first) + CenterOf(first + along * (length - 1))) / 2.0f;
            edges.push_back({middle + outward / 2.0f, static_cast<float>(length), outward});
        }
    }
    return edges;
}

bool TileMap::Take(Vec2i tile, const Filter& filter) {
    if (At(tile) == kBlank || !filter(At(tile))) return false;
    m_rows[tile.y][tile.x] = kBlank;
    return true;
}

}  // namespace smudgery
