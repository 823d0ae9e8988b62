#pragma once

#include <algorithm>
#include <vector>

namespace smudgery {

/// A two-dimensional array, stored row after row. Coordinates go row first: (y, x).
template <class T>
class MultidimensionalArray {
public:
    MultidimensionalArray() = default;
    MultidimensionalArray(int sizeY, int sizeX)
        : m_values(static_cast<size_t>(sizeY) * static_cast<size_t>(sizeX)), m_sizeY(sizeY), m_sizeX(sizeX) {}

    int sizeY() const { return m_sizeY; }
    int sizeX() const { return m_sizeX; }

    // The caller keeps the coordinates in range.
    T Get(int y, int x) const { return m_values[x + y * m_sizeX]; }
    void Set(int y, int x, const T& value) { m_values[x + y * m_sizeX] = value; }

    void SetValue(const T& value) { std::fill(m_values.begin(), m_values.end(), value); }

    /// Every cell keeps its place; added ones hold `added`.
    void Resize(int sizeY, int sizeX, const T& added = {}) {
        MultidimensionalArray resized(sizeY, sizeX);
        resized.SetValue(added);
        for (int y = 0; y < std::min(m_sizeY, sizeY); ++y) {
            for (int x = 0; x < std::min(m_sizeX, sizeX); ++x) resized.Set(y, x, Get(y, x));
        }
        *this = std::move(resized);
    }

private:
    std::vector<T> m_values;
    int m_sizeY = 0;
    int m_sizeX = 0;
};

enum class TILE_STATE { EMPTY, GRASS, MUD, TREE_AREA, COUNT, LOCKED_TREE_AREA };

using MultidimensionalArrayState = MultidimensionalArray<TILE_STATE>;
using MultidimensionalArrayBool = MultidimensionalArray<bool>;

}  // namespace smudgery
