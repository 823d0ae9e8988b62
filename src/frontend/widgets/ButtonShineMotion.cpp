/*
 * Alternates between resting and sweeping, with one timer that counts down through both phases. It
 * starts with a rest of m_resetTime.
 */
#include "frontend/widgets/ButtonShineMotion.h"

#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace smudgery {

static const Registration<ButtonShineMotion> registration;

void ButtonShineMotion::Describe(Schema<ButtonShineMotion>& schema) {
    schema.Field("m_startPos", &ButtonShineMotion::m_startPos)
        .Field("m_endPos", &ButtonShineMotion::m_endPos)
        .Field("m_moveDuration", &ButtonShineMotion::m_moveDuration)
        .Field("m_resetTime", &ButtonShineMotion::m_resetTime);
}

void ButtonShineMotion::OnCreate() {
    m_timer = m_resetTime;
    m_rectTransform = Get<RectTransform>();
}

void ButtonShineMotion::OnLateFrame() {
    m_timer -= Time::Delta();
    if (m_moving) {
        // The timer falls, so the ends are swapped: with a duration of 1 and 0.25 left, the
        // rectangle is three quarters of the way to m_endPos.
        m_rectTransform->SetAnchoredPosition(Lerp(m_endPos, m_startPos, InverseLerp(0, m_moveDuration, m_timer)));
    }
    if (m_timer > 0) return;
    m_moving = !m_moving;
    m_timer = m_moving ? m_moveDuration : m_resetTime;
}

}  // namespace smudgery
