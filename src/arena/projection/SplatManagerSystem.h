#pragma once

#include <deque>
#include <vector>

#include "engine/core/Service.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace smudgery {

class Renderer;

/// One blot of paint. It fills the unit cube of its own space, and is projected along that cube's y axis.
struct Splat {
    /// From the world to the splat's space.
    Mat4 splatMatrix;
    /// How much of each colour channel it paints.
    Vec4 channelMask;
    /// The scale and the offset of its shape in the atlas.
    Vec4 scaleBias;
    int playerId = 0;
};

/// The run's queue of splats, and the surfaces that they can land on.
class SplatManagerSystem {
public:
    static SplatManagerSystem& instance() { return Service<SplatManagerSystem>(); }

    void AddSplat(const Splat& splat) { m_Splats.push_back(splat); }
    /// Ignores a renderer that is part of no lightmap.
    void AddRenderer(Renderer& renderer);

    // The atlas's grid.
    int splatsX = 0;
    int splatsY = 0;
    /// The latest read-back: how much of each sixteenth of the layout each channel covers, bottom row first.
    std::vector<Color> scoreTex4;
    /// Oldest first.
    std::deque<Splat> m_Splats;
    /// By lightmap index. These lists outlast a scene, whose renderers turn null in them.
    std::vector<std::vector<Ref<Renderer>>> m_RendererAray;
    std::vector<Ref<Renderer>> m_Renderers;
};

/// Makes its object's renderer a surface that splats land on.
class SplatReciever : public Component {
    void OnCreate() override;
};

}  // namespace smudgery
