#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace smudgery {

class Player;

/// A character's paint projector.
class SplatCreator : public Component {
public:
    static void Describe(Schema<SplatCreator>& schema);

    /// Also takes over the player's paint-area scale.
    void SetPlayer(Ref<Player> player);
    /// Queues a splat where the marker is. The colour is a channel mask.
    void AddSplat(const Vec4& color);

    // A creator paints only when AddSplat tells it to.
    bool HasMoved() const { return false; }
    void UpdateSplats() {}
    void CreateColorExplosion(int /*teamId*/) {}

    /// The size of a splat, and the character's paint-area scale.
    float m_splatScale = 1;

private:
    /// For authored data, which writes a mask as a colour: "#00FF0000".
    void AddSplatOfColor(const Color& mask) { AddSplat({mask.r, mask.g, mask.b, mask.a}); }

    /// The cell of the splat's shape. The atlas repeats, so any cell is in it.
    Vec2 m_splattype{0, 4};
    /// The marker.
    Ref<SceneObject> m_splatObject;
    // The atlas's grid.
    int m_splatsX = 1;
    int m_splatsY = 1;
    Ref<Player> m_player;
};

}  // namespace smudgery
