/*
 * Files a renderer under its lightmap's index and in one flat list, so that surfaces can be
 * reached by lightmap or all together.
 */
#include "arena/projection/SplatManagerSystem.h"

#include "engine/assets/Schema.h"
#include "engine/render/renderers/Renderer.h"

namespace smudgery {

static const Registration<SplatReciever> registration;

void SplatManagerSystem::AddRenderer(Renderer& renderer) {
    if (renderer.lightmapIndex < 0) return;
    const auto index = static_cast<size_t>(renderer.lightmapIndex);
    if (index >= m_RendererAray.size()) m_RendererAray.resize(index + 1);
    for (std::vector<Ref<Renderer>>* list : {&m_RendererAray[index], &m_Renderers}) {
        // Only the two lists being appended to lose their nulls here; another lightmap's list
        // waits until a renderer joins it.
        std::erase(*list, nullptr);
        list->emplace_back(renderer);
    }
}

void SplatReciever::OnCreate() {
    if (const Ref<Renderer> renderer = Get<Renderer>()) SplatManagerSystem::instance().AddRenderer(*renderer);
}

}  // namespace smudgery
