#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace smudgery {

class Boost;
class Text;

/// The picture of one boost, on offer or in effect.
class BoostUI : public Component {
public:
    static void Describe(Schema<BoostUI>& schema);

    /// Shows the icon of `m_boost`, or none.
    void SetUpIcon();
    void HideCaption();

    std::shared_ptr<Boost> m_boost;

private:
    /// By option index.
    std::vector<Ref<SceneObject>> m_icons;
    /// Tells the boost's name.
    Ref<Text> m_caption;
};

}  // namespace smudgery
