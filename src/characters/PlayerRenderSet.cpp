/*
 * Switches a figure between its views. Both overloads of SetView end in the one that takes an
 * index, which hides all configured views, clears the selection and then fills it from the chosen
 * entry. The selected object, its renderers and its animator change together, so what the getters
 * return belongs to a single view or is empty.
 */
#include "characters/PlayerRenderSet.h"

#include "engine/animation/AnimationSet.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Schema.h"
#include "engine/render/renderers/Renderer.h"

namespace smudgery {

static const Registration<PlayerRenderSet> registration;

void PlayerRenderSet::RendConfig::Describe(Schema<RendConfig>& schema) {
    schema.Field("m_name", &RendConfig::m_name)
        .Field("m_view", &RendConfig::m_view)
        .Field("m_controller", &RendConfig::m_controller);
}

void PlayerRenderSet::Describe(Schema<PlayerRenderSet>& schema) {
    schema.Field("m_rendConfigs", &PlayerRenderSet::m_rendConfigs);
}

void PlayerRenderSet::SetView(std::string_view name) {
    // A name that matches no entry gives end(): with three entries the index becomes 3, which the
    // range check of the other overload turns into nothing shown.
    const auto config = std::ranges::find(m_rendConfigs, name, &RendConfig::m_name);
    SetView(static_cast<int>(config - m_rendConfigs.begin()));
}

void PlayerRenderSet::SetView(int index) {
    for (const RendConfig& config : m_rendConfigs) config.m_view->SetActive(false);
    m_selectedGameObject = nullptr;
    m_animator = nullptr;
    m_renderers.clear();
    if (index < 0 || index >= std::ssize(m_rendConfigs)) return;

    const RendConfig& config = m_rendConfigs[static_cast<size_t>(index)];
    m_selectedGameObject = config.m_view;
    config.m_view->SetActive(true);
    m_renderers = config.m_view->GetAllInChildren<Renderer>(Search::All);
    m_animator = config.m_view->GetInChildren<Animator>();
    if (m_animator && config.m_controller) m_animator->SetController(config.m_controller);
}

}  // namespace smudgery
