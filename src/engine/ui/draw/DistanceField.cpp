#include "engine/ui/draw/DistanceField.h"

namespace smudgery {
namespace {

constexpr float kFar = 1e12f;

/// Replaces each value of a line by the least, over all of its values, of that value plus the squared distance to it.
/// That is the lower envelope of one parabola for each value, which takes linear time.
class LineTransform {
public:
    void Apply(float* line, int count, int stride) {
        m_parabolas.clear();
        for (int at = 0; at < count; ++at) {
            if (line[at * stride] < kFar) Add({static_cast<float>(at), line[at * stride], -kFar});
        }
        size_t lowest = 0;
        for (int at = 0; at < count && !m_parabolas.empty(); ++at) {
            while (lowest + 1 < m_parabolas.size() && m_parabolas[lowest + 1].from < at) ++lowest;
            const float distance = at - m_parabolas[lowest].at;
            line[at * stride] = m_parabolas[lowest].height + distance * distance;
        }
    }

private:
    struct Parabola {
        float at;
        float height;
        /// Where it becomes the lowest.
        float from;
    };

    void Add(Parabola next) {
        while (!m_parabolas.empty()) {
            const Parabola& last = m_parabolas.back();
            next.from = ((next.height - last.height) / (next.at - last.at) + next.at + last.at) / 2;
            if (next.from > last.from) break;
            m_parabolas.pop_back();
        }
        m_parabolas.push_back(next);
    }

    std::vector<Parabola> m_parabolas;
};

/// Squared distances to the shape or, `inverted`, to what lies around it.
std::vector<float> SquaredDistances(std::span<const float> coverage, Vec2i size, bool inverted) {
    std::vector<float> grid;
    grid.reserve(coverage.size());
    for (const float covered : coverage) {
        const float share = inverted ? 1 - covered : covered;
        const float toEdge = std::max(0.5f - share, 0.0f);
        grid.push_back(share > 0 ? toEdge * toEdge : kFar);
    }
    LineTransform transform;
    for (int x = 0; x < size.x; ++x) transform.Apply(&grid[x], size.y, size.x);
    for (int y = 0; y < size.y; ++y) transform.Apply(&grid[y * size.x], size.x, 1);
    return grid;
}

}  // namespace

std::vector<float> SignedDistances(std::span<const float> coverage, Vec2i size) {
    const std::vector<float> outside = SquaredDistances(coverage, size, false);
    std::vector<float> distances = SquaredDistances(coverage, size, true);
    for (size_t i = 0; i < distances.size(); ++i) distances[i] = std::sqrt(distances[i]) - std::sqrt(outside[i]);
    return distances;
}

}  // namespace smudgery
