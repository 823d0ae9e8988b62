#pragma once

#include <memory>
#include <string_view>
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

    static constexpr int kNoPadHint = -1;
    /// Shows the key cap with that name, or none for an empty one, and the controller's button of that place.
    void ShowHint(std::string_view keyName, int padPlace);

    std::shared_ptr<Boost> m_boost;

private:
    /// By option index.
    std::vector<Ref<SceneObject>> m_icons;
    /// Tells the boost's name.
    Ref<Text> m_caption;
    /// The label on a key cap.
    Ref<Text> m_keyHint;
    /// By place in the offer.
    std::vector<Ref<SceneObject>> m_padHints;
};

}  // namespace smudgery
