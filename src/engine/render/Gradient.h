#pragma once

#include <vector>

#include "engine/assets/Codec.h"

namespace smudgery {

/// Colours along [0, 1], level beyond its outer keys and white without any. Authored as one colour, as a list of
/// evenly spaced colours, or as a map: `{0: white, 0.8: white, 1: white 0}`.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    explicit Gradient(std::vector<Key> keys);

    Color Evaluate(float time) const;

private:
    std::vector<Key> m_keys;
};

void Read(const DataNode& node, Gradient& gradient, const ReadContext& context);

}  // namespace smudgery
