#pragma once

#include <deque>
#include <string>
#include <vector>

#include "arena/trees/TreeEvent.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace smudgery {

class Image;
class Text;

/// The banner that tells of totems, one message after another. It hides itself when it is created and when it is done.
class TreeMessage : public Component {
public:
    struct ColorMessage {
        std::string m_text;
        Color m_color;
        TREE_SKILL_TYPE m_skillType = TREE_SKILL_TYPE::NONE;
    };

    static void Describe(Schema<TreeMessage>& schema);

    /// Waits its turn while another message is up.
    void SetUpMessage(const std::string& text, const Color& color, TREE_SKILL_TYPE type);

private:
    void OnCreate() override { Object().SetActive(false); }
    void OnEnable() override { m_timer = m_timeToDisable; }
    void OnDisable() override;
    void OnLateFrame() override;

    void Show(const ColorMessage& message);

    Ref<Text> m_textName;
    Ref<Image> m_iconBack;
    /// By kind, from PAINT on.
    std::vector<Ref<Image>> m_treeTypeIcons;
    float m_timeToDisable = 2;
    float m_timer = 0;
    std::deque<ColorMessage> m_waitingMessages;
};

}  // namespace smudgery
