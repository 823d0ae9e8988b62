/*
 * Shows one tile's growth as the alpha of its base material, swaps that material for freezing, and
 * starts the flower's animation and the icon. Colour changes go through SetGrowth, which remembers
 * the growth, so that Dress can apply it again to another material. OnCreate has to run first, as
 * it reads the colours that freezing switches between.
 */
#include "arena/ground/GrassTile.h"

#include "engine/animation/Animation.h"
#include "engine/assets/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/Renderer.h"
#include "frontend/hud/Follow3DUI.h"
#include "frontend/hud/GameUI.h"
#include "frontend/hud/GrassUI.h"

namespace smudgery {
namespace {

const Registration<GrassTile> registration;

constexpr float kGrownAlpha = 0.75f;
constexpr float kFlowerScale = 30;

}  // namespace

void GrassTile::Describe(Schema<GrassTile>& schema) {
    schema.Field("m_base", &GrassTile::m_base)
        .Field("m_flower", &GrassTile::m_flower)
        .Field("m_grassUIPrefab", &GrassTile::m_grassUIPrefab)
        .Field("m_frozenMaterial", &GrassTile::m_frozenMaterial)
        .Field("m_originalMaterial", &GrassTile::m_originalMaterial);
    // This action takes one value, so it is bound to Grow, which passes false for
    // forceUpdateColor.
    schema.Action("SetGrowth", &GrassTile::Grow)
        .Action("Blossom", &GrassTile::Blossom)
        .Action("Revive", &GrassTile::Revive)
        .Action("EnableFreeze", &GrassTile::EnableFreeze)
        .Action("DisableFreeze", &GrassTile::DisableFreeze)
        .Action("ShowGrassUI", &GrassTile::ShowGrassUI);
}

void GrassTile::OnCreate() {
    m_baseColor = m_normalColor = m_base->material.GetColor();
    m_freezeColor = m_frozenMaterial.GetColor();
}

void GrassTile::SetGrowth(float value, bool forceUpdateColor) {
    m_growth = value;
    // Growth 0.4 means an alpha of 0.3; if the base has that already, the material is left alone.
    if (!forceUpdateColor && value * kGrownAlpha == m_baseColor.a) return;
    m_baseColor.a = value * kGrownAlpha;
    m_base->material.SetColor(m_baseColor);
}

void GrassTile::Blossom() {
    if (const auto animation = m_flower ? m_flower->Get<Animation>() : nullptr) animation->Play();
}

void GrassTile::Revive() {
    if (m_flower) m_flower->SetLocalScale(Vec3(kFlowerScale));
}

void GrassTile::ShowGrassUI(const Vec3& finalPos) {
    // Each call with a prefab makes a new icon, and m_grassUI refers to the latest.
    if (m_grassUIPrefab) {
        const SceneObject& icon = m_grassUIPrefab->Instantiate(GameUI::instance->m_ingame);
        m_grassUI = icon.Get<GrassUI>();
        Follow3DUI& follower = *icon.Get<Follow3DUI>();
        follower.m_asignedCamera = Camera::Main();
        follower.m_followTransform = Object();
    }
    if (m_grassUI) m_grassUI->StartAnimation(finalPos);
}

void GrassTile::Dress(const Material& material, const Color& color) {
    m_base->material = material;
    m_baseColor = color;
    // The new colour brings its own alpha, so the growth is put back. It is forced, because the
    // new material needs the colour even where the alpha happens to match.
    SetGrowth(m_growth, true);
}

}  // namespace smudgery
