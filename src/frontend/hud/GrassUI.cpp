/*
 * Flies a drop from where it stands to a target along a bulging path, then destroys it.
 * StartAnimation stores the target and a random bulge and starts TakeOff, which waits out the
 * appearing time before it lets OnFrame move the drop.
 */
#include "frontend/hud/GrassUI.h"

#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

namespace smudgery {

static const Registration<GrassUI> registration;

static constexpr int kBulgeLimit = 10;

void GrassUI::Describe(Schema<GrassUI>& schema) {
    schema.Field("m_moveAnimDuration", &GrassUI::m_moveAnimDuration)
        .Field("m_appearAnimDuration", &GrassUI::m_appearAnimDuration);
}

void GrassUI::StartAnimation(const Vec3& finalPos) {
    m_finalPos = finalPos;
    m_incx = static_cast<float>(Random::Range(0, kBulgeLimit));
    m_incy = static_cast<float>(Random::Range(0, kBulgeLimit));
    m_state = ANIM_STATE::START;
    Object().SetActive(true);
    StartRoutine(TakeOff());
}

Routine GrassUI::TakeOff() {
    co_await Seconds{m_appearAnimDuration};
    m_initialPos = Object().Position();
    m_state = ANIM_STATE::MOVING;
}

void GrassUI::OnFrame() {
    if (m_state == ANIM_STATE::MOVING) {
        Fly();
    } else if (m_state == ANIM_STATE::DISAPPER) {
        m_state = ANIM_STATE::INIT;
        Object().SetActive(false);
        Object().Destroy();
    }
}

void GrassUI::Fly() {
    m_timer += Time::Delta();
    const bool landed = m_timer >= m_moveAnimDuration;
    const float progress = landed ? 1 : m_timer / m_moveAnimDuration;
    // The sine is 0 at both ends and 1 halfway, so the bulge leaves start and target exact: an
    // m_incx of 6 shifts the drop by 6 at half progress.
    Object().SetPosition(Lerp(m_initialPos, m_finalPos, progress) + Vec3(m_incx, m_incy, 0) * std::sin(progress * kPi));
    if (landed) m_state = ANIM_STATE::DISAPPER;
}

}  // namespace smudgery
