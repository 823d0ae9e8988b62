#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace smudgery {

class GrassUI;
class Renderer;

/// One tile as an object of its own, which shows its growth by how opaque its base is.
class GrassTile : public Component {
public:
    static void Describe(Schema<GrassTile>& schema);

    float GetGrowth() const { return m_growth; }
    void SetGrowth(float value, bool forceUpdateColor);
    void Blossom();
    void Revive();
    void EnableFreeze() { Dress(m_frozenMaterial, m_freezeColor); }
    void DisableFreeze() { Dress(m_originalMaterial, m_normalColor); }
    /// Sends an icon from this tile to that point of the screen.
    void ShowGrassUI(const Vec3& finalPos);

private:
    void OnCreate() override;

    void Grow(float value) { SetGrowth(value, false); }
    void Dress(const Material& material, const Color& color);

    Ref<Renderer> m_base;
    Ref<SceneObject> m_flower;
    Ref<SceneObject> m_grassUIPrefab;
    Material m_frozenMaterial;
    Material m_originalMaterial;

    float m_growth = 0;
    Color m_baseColor;
    Color m_normalColor;
    Color m_freezeColor;
    Ref<GrassUI> m_grassUI;
};

}  // namespace smudgery
