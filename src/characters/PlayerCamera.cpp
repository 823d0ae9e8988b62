#include "characters/PlayerCamera.h"

#include "app/Bus.h"
#include "arena/trees/TreeEvent.h"
#include "characters/Player.h"
#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "match/GameManager.h"

namespace smudgery {

namespace {

constexpr float kExplosionShake = 0.25f;
constexpr float kEndViewDelay = 2;
constexpr float kEndViewRate = 2;
/// The followed character's feet keep inside this share of the view, from its middle toward each edge.
constexpr float kTargetInView = 0.96f;
/// Less on its way down to the sea, so that the splash is seen whole and above the controls along the bottom.
constexpr float kFallingInView = 0.35f;
/// Upright, the sticks and buttons fill the bottom of the screen up to a little below this share of its height:
/// the followed character's feet stay above it.
constexpr float kUprightLowestFeet = 0.42f;
/// Upright, the board and the news along the top come down to about 0.7 of the screen's height, and a character with
/// its name over it stands some 0.1 of it tall: its feet stay below this share.
constexpr float kUprightHighestFeet = 0.58f;

/// From where an edge of the view meets the ground to a camera at that height.
Vec3 OffsetFromGround(const Vec3& backward, float turn, const Vec3& axis, float height) {
    constexpr float kFlattest = 0.01f;  // An edge at or above the horizon meets the ground very far away.
    const Vec3 edge = AngleAxis(turn, axis) * backward;
    return edge * (height / std::max(edge.y, kFlattest));
}

/// The turn up from the middle of the view to the row at that share of the screen's height, from the bottom.
float TurnUpToRow(float share, float halfHeight) {
    return std::atan((2 * share - 1) * std::tan(halfHeight * kDegToRad)) * kRadToDeg;
}

float ClampOrCentre(float value, float low, float high) {
    return low > high ? (low + high) / 2 : Clamp(value, low, high);
}

}  // namespace

static const Registration<PlayerCamera> registration;

void PlayerCamera::CameraSetup::Describe(Schema<CameraSetup>& schema) {
    schema.Field("heigth", &CameraSetup::heigth).Field("back", &CameraSetup::back);
}

void PlayerCamera::Describe(Schema<PlayerCamera>& schema) {
    schema.Field("target", &PlayerCamera::target)
        .Field("m_landscapeSetup", &PlayerCamera::m_landscapeSetup)
        .Field("m_portraitSetup", &PlayerCamera::m_portraitSetup)
        .Field("lerpValue", &PlayerCamera::lerpValue)
        .Field("shakeDetectRadius", &PlayerCamera::shakeDetectRadius)
        .Field("m_treeCutShake", &PlayerCamera::m_treeCutShake)
        .Field("m_treeConqueredShake", &PlayerCamera::m_treeConqueredShake)
        .Field("m_minPosition", &PlayerCamera::m_minPosition)
        .Field("m_maxPosition", &PlayerCamera::m_maxPosition)
        .Field("m_gameOverAnchor", &PlayerCamera::m_gameOverAnchor)
        .Field("m_portraitEndViewRetreat", &PlayerCamera::m_portraitEndViewRetreat);
}

void PlayerCamera::OnCreate() {
    currentPos = Object().Position();
    m_player = target->Get<Player>();
    m_camera = Get<Camera>();
}

void PlayerCamera::OnEnable() {
    using enum BroadcastEventType;
    Bus::Listen(*this, {TREE_CONQUERED, TREE_CUT, TREE_HIT, GAME_OVER});
}

void PlayerCamera::OnDisable() { Bus::StopListening(*this); }

void PlayerCamera::OnBroadcastSignal(BroadcastEventType eventType, const BroadcastEventInfo& info) {
    if (eventType == BroadcastEventType::GAME_OVER) {
        if (GameManager::instance->m_gamemode == GameMode::TIC_TAC_TOE) StartRoutine(LeaveForEndView());
        return;
    }
    const bool ownTree = info.As<TreeEvent>()->m_teamId == m_player->TeamId();
    const bool conquered = eventType == BroadcastEventType::TREE_CONQUERED;
    if (conquered && !ownTree) Shake(m_treeConqueredShake);
    if (!conquered && ownTree) Shake(m_treeCutShake);
}

void PlayerCamera::Explosion(const Vec3& position, float radius, float /*damage*/, float /*pushforce*/) {
    if (Distance(position, target->Position()) < std::max(radius, shakeDetectRadius)) shakeTimer = kExplosionShake;
}

void PlayerCamera::OnLateFrame() {
    if (m_gameOver) return FlyToEndView();
    Follow();
    if (m_minPosition && m_maxPosition && Object().Forward().y < 0 && currentPos.y > 0) KeepLevelInView();
}

void PlayerCamera::Follow() {
    const CameraSetup& setup = Screen::IsPortrait() ? m_portraitSetup : m_landscapeSetup;
    const Vec3 followed = target->Position();
    currentPos = Lerp(currentPos, followed + kUp * setup.heigth - kForward * setup.back, lerpValue);
    Object().SetPosition(currentPos + NextShakeOffset());
    Object().LookAt(followed);
}

Vec3 PlayerCamera::NextShakeOffset() {
    if (shakeTimer <= 0) return {};
    shakeTimer -= Time::Delta();
    return m_shakeNoise.InsideUnitSphere() * shakeTimer;
}

void PlayerCamera::KeepLevelInView() {
    const Vec3 backward = -Object().Forward();
    const float halfHeight = m_camera->fieldOfView / 2;
    const float halfWidth = halfHeight * static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    const auto offset = [&](float turn, const Vec3& axis) {
        return OffsetFromGround(backward, turn, axis, currentPos.y);
    };

    const Vec3 min = m_minPosition->Position();
    const Vec3 max = m_maxPosition->Position();
    currentPos.z =
        ClampOrCentre(currentPos.z, min.z + offset(halfHeight, kRight).z, max.z + offset(-halfHeight, kRight).z);
    currentPos.x =
        ClampOrCentre(currentPos.x, min.x + offset(-halfWidth, kForward).x, max.x + offset(halfWidth, kForward).x);
    const float sunk = Clamp(target->Position().y / Player::kDeathHeight, 0.0f, 1.0f);
    const float share = Lerp(kTargetInView, kFallingInView, sunk);
    float below = halfHeight * share;
    float above = halfHeight * share;
    if (Screen::IsPortrait()) {
        below = std::min(below, -TurnUpToRow(kUprightLowestFeet, halfHeight));
        above = std::min(above, TurnUpToRow(kUprightHighestFeet, halfHeight));
    }
    KeepTargetInView(backward, below, above, halfWidth * share);
    Object().SetPosition(currentPos);
}

/// Beyond the level's rectangle, as on its way off an edge and down to the sea, the character is still followed.
void PlayerCamera::KeepTargetInView(const Vec3& backward, float below, float above, float aside) {
    const Vec3 followed = target->Position();
    const float height = currentPos.y - followed.y;
    if (height <= 0) return;
    const auto offset = [&](float turn, const Vec3& axis) { return OffsetFromGround(backward, turn, axis, height); };
    currentPos.z =
        ClampOrCentre(currentPos.z, followed.z + offset(-above, kRight).z, followed.z + offset(below, kRight).z);
    currentPos.x =
        ClampOrCentre(currentPos.x, followed.x + offset(aside, kForward).x, followed.x + offset(-aside, kForward).x);
}

Routine PlayerCamera::LeaveForEndView() {
    co_await Seconds{kEndViewDelay};
    m_gameOver = true;
}

void PlayerCamera::FlyToEndView() {
    const float step = Time::Delta() * kEndViewRate;
    const float retreat = Screen::IsPortrait() ? m_portraitEndViewRetreat : 0;
    currentPos = Lerp(currentPos, m_gameOverAnchor->Position() - m_gameOverAnchor->Forward() * retreat, step);
    Object().SetPosition(currentPos);
    Object().SetRotation(Lerp(Object().Rotation(), m_gameOverAnchor->Rotation(), step));
}

}  // namespace smudgery
