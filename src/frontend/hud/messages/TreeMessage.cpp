/*
 * Shows one message at a time and queues the rest. SetUpMessage shows a message at once when the
 * timer has run out and queues it otherwise; OnLateFrame counts the timer down, takes the next
 * message from the front, and switches the object off when none is left. Enabling the object
 * starts the timer.
 */
#include "frontend/hud/messages/TreeMessage.h"

#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace smudgery {

static const Registration<TreeMessage> registration;

void TreeMessage::Describe(Schema<TreeMessage>& schema) {
    schema.Field("m_textName", &TreeMessage::m_textName)
        .Field("m_iconBack", &TreeMessage::m_iconBack)
        .Field("m_treeTypeIcons", &TreeMessage::m_treeTypeIcons)
        .Field("m_timeToDisable", &TreeMessage::m_timeToDisable);
}

void TreeMessage::SetUpMessage(const std::string& text, const Color& color, TREE_SKILL_TYPE type) {
    const ColorMessage message{text, color, type};
    if (m_timer > 0) {
        m_waitingMessages.push_back(message);
    } else {
        Show(message);
    }
}

void TreeMessage::Show(const ColorMessage& message) {
    m_textName->SetText(message.m_text);
    m_iconBack->SetColor(message.m_color);
    for (int i = 0; i < std::ssize(m_treeTypeIcons); ++i) {
        // Types count from 1 and icons from 0: a type value of 3 lights icon 2 alone.
        m_treeTypeIcons[i]->Object().SetActive(static_cast<int>(message.m_skillType) == i + 1);
    }
}

// A banner that is pushed aside must not bring old news back with its next message.
void TreeMessage::OnDisable() {
    m_timer = 0;
    m_waitingMessages.clear();
}

void TreeMessage::OnLateFrame() {
    m_timer -= Time::Delta();
    if (m_timer > 0) return;
    if (m_waitingMessages.empty()) {
        Object().SetActive(false);
        return;
    }
    Show(m_waitingMessages.front());
    m_waitingMessages.pop_front();
    // Each queued message gets the full time, however late the last frame was.
    m_timer = m_timeToDisable;
}

}  // namespace smudgery
