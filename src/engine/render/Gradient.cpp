/*
 * Blends colours between keys sorted by time, and reads such keys from authored data. Evaluate
 * relies on the order that the constructor sets up.
 */
#include "engine/render/Gradient.h"

namespace smudgery {

Gradient::Gradient(std::vector<Key> keys) : m_keys(std::move(keys)) {
    std::ranges::stable_sort(m_keys, {}, &Key::time);
}

Color Gradient::Evaluate(float time) const {
    if (m_keys.empty()) return kWhite;
    // The first key later than time, so the blend never spans two equal times. With keys at 0 and
    // 0.8, a time of 0.2 blends a quarter of the way.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin()) return next->color;
    const Key& last = *(next - 1);
    return next == m_keys.end() ? last.color : Lerp(last.color, next->color, InverseLerp(last.time, next->time, time));
}

void Read(const DataNode& node, Gradient& gradient, const ReadContext&) {
    std::vector<Gradient::Key> keys;
    if (node.IsMap()) {
        for (const auto& [time, color] : node.Entries()) keys.push_back({ReadAs<float>(time), ReadAs<Color>(color)});
    } else if (!node.IsNull()) {
        const std::vector<DataNode> colors = node.OneOrMany();
        // Three colours have two gaps and land on 0, 0.5 and 1; the minimum of 1 keeps a single
        // colour from dividing by zero.
        const float gaps = std::max(static_cast<float>(colors.size()) - 1, 1.0f);
        for (const DataNode& color : colors) {
            keys.push_back({static_cast<float>(keys.size()) / gaps, ReadAs<Color>(color)});
        }
    }
    gradient = Gradient(std::move(keys));
}

}  // namespace smudgery
