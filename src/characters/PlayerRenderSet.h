#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace smudgery {

class Animator;
class Renderer;
struct AnimationSet;

/// Shows one of a figure's views at a time.
class PlayerRenderSet : public Component {
public:
    struct RendConfig {
        static void Describe(Schema<RendConfig>& schema);

        std::string m_name;
        Ref<SceneObject> m_view;
        /// Without one the view's animator keeps its own.
        const AnimationSet* m_controller = nullptr;
    };

    static void Describe(Schema<PlayerRenderSet>& schema);

    // A name or an index without a view shows nothing.
    void SetView(std::string_view name);
    void SetView(int index);

    Ref<SceneObject> selectedView() const { return m_selectedGameObject; }
    const std::vector<Ref<Renderer>>& renderers() const { return m_renderers; }
    Ref<Animator> animator() const { return m_animator; }

    std::vector<RendConfig> m_rendConfigs;

private:
    Ref<SceneObject> m_selectedGameObject;
    std::vector<Ref<Renderer>> m_renderers;
    Ref<Animator> m_animator;
};

}  // namespace smudgery
