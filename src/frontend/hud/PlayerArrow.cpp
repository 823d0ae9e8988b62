/*
 * Bobs the arrow around its authored place while a countdown runs, then hides it. OnCreate records
 * that place, OnFirstFrame sets the countdown, and OnLateFrame does the moving and fading.
 */
#include "frontend/hud/PlayerArrow.h"

#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "frontend/DisplayMath.h"
#include "match/GameManager.h"

namespace smudgery {

static const Registration<PlayerArrow> registration;

void PlayerArrow::Describe(Schema<PlayerArrow>& schema) {
    schema.Field("m_duration", &PlayerArrow::m_duration)
        .Field("m_moveY", &PlayerArrow::m_moveY)
        .Field("m_moveSpeed", &PlayerArrow::m_moveSpeed);
}

void PlayerArrow::OnCreate() {
    m_image = Get<Image>();
    m_startPos = m_image->rectTransform()->anchoredPosition();
}

void PlayerArrow::OnFirstFrame() {
    m_timer = m_duration;
    if (GameManager::instance->m_gamemode == GameMode::BATTLE_ROYALE) SetEnabled(false);
}

void PlayerArrow::OnLateFrame() {
    m_timer -= Time::Delta();
    if (m_timer <= 0) {
        Object().SetActive(false);
        return;
    }
    m_image->rectTransform()->SetAnchoredPosition(m_startPos + Vec2(0, m_moveY * Wave(Time::Now() * m_moveSpeed)));
    // Opaque for the first half, then fading: with a duration of 2, one second left gives 1 and
    // half a second gives 0.5.
    m_image->SetAlpha(Clamp01(m_timer / (m_duration / 2)));
}

}  // namespace smudgery
