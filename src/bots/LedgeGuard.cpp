#include "bots/LedgeGuard.h"

#include "characters/Player.h"
#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace smudgery {
namespace {

const Registration<LedgeGuard> registration;

/// Less than half a tile, so that the middle of the outermost tile can be reached.
constexpr float kMargin = 0.25f;
/// Further than any jump is high.
constexpr float kProbeDepth = 20;
// A runner that gets no further than this in that time is stuck. It is not turned straight back, which may be blocked
// too.
constexpr float kCorneredRadius = 0.8f;
constexpr float kCorneredSeconds = 0.3f;
constexpr float kTurnFromCorner = 150;

}  // namespace

void LedgeGuard::Describe(Schema<LedgeGuard>& schema) { schema.Field("m_grip", &LedgeGuard::m_grip); }

void LedgeGuard::OnFirstFrame() { m_player = Object().GetInParents<Player>(); }

void LedgeGuard::OnFrame() {
    if (m_player->m_alwaysMoving) TurnRoundIfCornered();
    KeepOnTheGround();
}

void LedgeGuard::TurnRoundIfCornered() {
    m_secondsOnSpot += Time::Delta();
    if (m_secondsOnSpot < kCorneredSeconds) return;
    const Vec3 position = m_player->GetPosition();
    if (Distance(std::exchange(m_spot, position), position) < kCorneredRadius) {
        m_player->SetWantedDirection(AngleAxis(kTurnFromCorner, kUp) * m_player->wantedDirection);
    }
    m_secondsOnSpot = 0;
}

void LedgeGuard::KeepOnTheGround() const {
    const Vec3 push = WithY(m_player->externalForce, 0);
    const Vec3 velocity = WithY(m_player->SlopedSpeed(), 0) + push;
    if (Length(push) > m_grip || IsGroundAhead(velocity)) return;

    // Edges run along the axes, so it goes on along the one that is safe.
    Vec3 along(velocity.x, 0, 0);
    Vec3 other(0, 0, velocity.z);
    if (SqrLength(other) > SqrLength(along)) std::swap(along, other);
    if (!IsGroundAhead(along)) along = IsGroundAhead(other) ? other : Vec3(0);
    m_player->AddSpeed(along - velocity);
    if (m_player->m_alwaysMoving) m_player->SetWantedDirection(Normalized(2.0f * along - velocity));
}

bool LedgeGuard::IsGroundAhead(const Vec3& velocity) const {
    const Vec3 ahead = m_player->GetPosition() + velocity * Time::Delta() + Normalized(velocity) * kMargin;
    return Physics::Raycast({ahead + kUp, -kUp}, kProbeDepth, LayerMask::Of({"Ground"}), Triggers::Ignore).has_value();
}

}  // namespace smudgery
