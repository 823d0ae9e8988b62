#include "arena/decoration/ButterFly.h"

#include "arena/GrassManager.h"
#include "engine/assets/Schema.h"
#include "engine/core/Time.h"

namespace smudgery {
namespace {

const Registration<ButterFly> registration;

constexpr float kArrivalDistance = 0.5f;
constexpr float kFlightHeight = 1;
/// Butterflies that start on different tiles take different ways.
constexpr int kSeedsPerRow = 1024;

}  // namespace

void ButterFly::Describe(Schema<ButterFly>& schema) {
    schema.Field("m_moveSpeed", &ButterFly::m_moveSpeed).Field("m_turnSpeed", &ButterFly::m_turnSpeed);
}

void ButterFly::SetCurrentTilePosition(int y, int x) {
    m_tilePos = Vec2i(x, y);
    m_targetPos = Object().Position();
    m_whim = RandomStream(static_cast<uint64_t>(x + y * kSeedsPerRow));
}

void ButterFly::OnFirstFrame() {
    m_targetDir = Object().Forward();
    if (m_tilePos) return;
    const Vec2i tile = GrassManager::instance->WorldToArrayPos(Object().Position());
    SetCurrentTilePosition(tile.y, tile.x);
}

void ButterFly::OnFrame() {
    if (Distance(Object().Position(), m_targetPos) < kArrivalDistance) PickTarget();
    Object().SetPosition(Lerp(Object().Position(), m_targetPos, Time::Delta() * m_moveSpeed));
    Object().SetRotation(Lerp(Object().Rotation(), LookRotation(m_targetDir), Time::Delta() * m_turnSpeed));
}

void ButterFly::PickTarget() {
    const GrassManager& grid = *GrassManager::instance;
    const Vec2i from = *m_tilePos;
    m_tilePos = grid.GetNewButterFlyTarget(from.y, from.x, m_whim);
    m_targetPos = grid.ArrayPosToWorld(*m_tilePos) + kUp * kFlightHeight;
    // One that stays over its tile keeps its heading: what is left of its way points anywhere, even straight up.
    if (*m_tilePos != from) m_targetDir = m_targetPos - Object().Position();
}

}  // namespace smudgery
