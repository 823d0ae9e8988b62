/*
 * Puts a scheme's colours on the materials and particle systems of an object, with one kind of
 * component for each way of tinting. SetTeam looks up the scheme of a team in the running match
 * and passes it to SetColors, where each kind does its own work. Groups pass the scheme on to
 * other components, and placeholders fetch an effect from the scheme and have it tinted in turn.
 * SetColors may be called again with another scheme, which replaces the colours of the one before.
 */
#include "profile/colors/Colorize.h"

#include "engine/assets/Schema.h"
#include "engine/particles/ParticleSystem.h"
#include "match/GameManager.h"
#include "profile/colors/ColorScheme.h"

namespace smudgery {
namespace {

// Only the colour channels come from the scheme: a material at alpha 0.4 stays at 0.4 even when
// the scheme's colour has alpha 1. A material without the property is left as it is.
void SetColorKeepingAlpha(Material& material, std::string_view property, const Color& color) {
    if (material.Has(property)) material.SetColor(property, color.WithAlpha(material.GetColor(property).a));
}

void SetHighlight(Material& material, const Color& specular, float shininess) {
    material.SetColor("_SpecColor", specular);
    material.SetFloat("_Shininess", shininess);
}

}  // namespace

static const Registration<ColorizeGroup, RendersColorize, PlayerColorize, GradientColorize, ParticlePlaceholderColorize,
                          EffectColorize, ParticleColorize>
    registration;

// Needs a running match, since the scheme comes from the GameManager instance; outside one, call
// SetColors with a scheme.
void Colorize::SetTeam(int team) { SetColors(GameManager::instance->GetTeamColorScheme(team)); }

void ColorizeGroup::Describe(Schema<ColorizeGroup>& schema) {
    schema.Field("m_colorizes", &ColorizeGroup::m_colorizes);
}

void ColorizeGroup::SetColors(const ColorScheme& colorScheme) {
    // Entries are called unchecked, so the list must hold no empty reference.
    for (const Ref<Colorize>& colorize : m_colorizes) colorize->SetColors(colorScheme);
}

void RendersColorize::Describe(Schema<RendersColorize>& schema) {
    schema.Field("m_renderers", &RendersColorize::m_renderers);
}

void RendersColorize::SetColors(const ColorScheme& colorScheme) {
    for (const Ref<Renderer>& renderer : m_renderers) {
        Material& material = renderer->material;
        // The test for _Bottom answers for _Top too, so a material that has the one must have the
        // other.
        if (material.Has("_Bottom")) {
            material.SetColor("_Bottom", colorScheme.gradientBottom);
            material.SetColor("_Top", colorScheme.gradientTop);
        }
        SetColorKeepingAlpha(material, "_Color", colorScheme.character);
        SetColorKeepingAlpha(material, "_OutlineColor", colorScheme.outline);
        // Likewise _SpecColor answers for _Shininess, which SetHighlight sets without asking.
        if (material.Has("_SpecColor")) SetHighlight(material, colorScheme.specular, colorScheme.shiness);
    }
}

void PlayerColorize::Describe(Schema<PlayerColorize>& schema) {
    schema.Field("m_renderers", &PlayerColorize::m_renderers);
}

void PlayerColorize::SetColors(const ColorScheme& colorScheme) {
    for (const Ref<Renderer>& renderer : m_renderers) {
        renderer->material.SetColor(colorScheme.character);
        SetHighlight(renderer->material, colorScheme.specular, colorScheme.shiness);
    }
}

void PlayerColorize::SetTeam(int team) {
    // The scheme is looked up once and shared, so the body and everything below it get the same
    // colours. Children receive SetColors, not SetTeam, and so don't start searches of their own.
    const ColorScheme& scheme = GameManager::instance->GetTeamColorScheme(team);
    SetColors(scheme);  // The search below finds nothing on an inactive object.
    for (const Ref<Colorize>& colorize : Object().GetAllInChildren<Colorize>()) {
        if (colorize) colorize->SetColors(scheme);
    }
}

void GradientColorize::Describe(Schema<GradientColorize>& schema) {
    schema.Field("m_renderers", &GradientColorize::m_renderers).Field("m_step", &GradientColorize::m_step);
}

void GradientColorize::SetColors(const ColorScheme& colorScheme) {
    // Position along the gradients. With the default step of 0.25, five segments are sampled at 0,
    // 0.25, 0.5, 0.75 and 1, so the order of the list decides which segment gets which colour.
    float t = 0;
    for (const Ref<Renderer>& renderer : m_renderers) {
        Material& material = renderer->material;
        material.SetColor(colorScheme.treeGradient.Evaluate(t));
        SetHighlight(material, colorScheme.treeGradientSpecular.Evaluate(t), colorScheme.m_treeShiness.Evaluate(t));
        material.SetColor("_OutlineColor", colorScheme.m_treeOutline);
        t += m_step;
    }
}

void ParticlePlaceholderColorize::Describe(Schema<ParticlePlaceholderColorize>& schema) {
    // The effect is a field so that a copy of a live placeholder knows the copy of its effect.
    schema.Field("m_particleName", &ParticlePlaceholderColorize::m_particleName)
        .Field("m_particle", &ParticlePlaceholderColorize::m_particle);
}

void ParticlePlaceholderColorize::SetColors(const ColorScheme& colorScheme) {
    // The old copy goes first, so the object never carries two effects at once. When the new
    // scheme lacks the effect, the object is left with none.
    if (m_particle) m_particle->DestroyNow();
    const Ref<SceneObject> prefab = colorScheme.GetParticlePrefab(m_particleName);
    if (!prefab) return;
    m_particle = prefab->Instantiate(Object());
    // Only the new copy is tinted. Tinting the placeholder's own object would reach this component
    // again and never end.
    colorScheme.Tint(*m_particle);
}

void EffectColorize::Describe(Schema<EffectColorize>& schema) {
    schema.Field("m_particles", &EffectColorize::m_particles);
}

void EffectColorize::SetColors(const ColorScheme& colorScheme) {
    // A filled list limits the tint to its systems. The fallback search is made on every call and
    // includes inactive systems, so one that is switched on later already has its colour.
    const auto systems = m_particles.empty() ? Object().GetAllInChildren<ParticleSystem>(Search::All) : m_particles;
    for (const Ref<ParticleSystem>& system : systems) {
        SetColorKeepingAlpha(system->material, "_Color", colorScheme.general);
    }
}

}  // namespace smudgery
