/*
 * Computes a character's velocity, facing and effects each frame, and hands velocity and facing to
 * the rigid body in the physics step. The horizontal speed is settled first, then gravity is
 * added, walls deflect the result, and mud slows it; facing is taken between the last two. Pushes
 * live apart in externalForce and are added only at the end. FrameFacts carries through the steps
 * whether there was input and whether the ground can be painted.
 */
#include "characters/Player.h"

#include "arena/GrassManager.h"
#include "characters/input/APlayerInputController.h"
#include "characters/projectiles/TeamEffects.h"
#include "characters/skills/Skill.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "match/GameManager.h"

namespace smudgery {

namespace {

// The probe that finds a wall ahead is a little thinner than the body, so that it starts clear of a wall at its side.
constexpr float kProbeRadius = 0.45f;
constexpr float kProbeHeight = 0.75f;
// Looks a little further than one frame's travel: at speed 6 and 60 frames a second a step is 0.1,
// and the probe reaches 0.15.
constexpr float kProbeFrames = 1.5f;

constexpr float kMoveMarkerDistance = 1.25f;
constexpr float kGroundDiscHeight = 0.05f;
constexpr float kFallHeight = -0.3f;
/// Where a character goes into the sea, in its team's colours.
constexpr std::string_view kSplashEffect = "Splash";
constexpr float kSplashScale = 1.3f;

// Safe to call every frame: an effect already in the wanted state is left alone instead of being
// restarted.
void SetPlaying(Ref<ParticleSystem> effect, bool playing) {
    if (!effect || effect->IsPlaying() == playing) return;
    playing ? effect->Play() : effect->Stop();
}

}  // namespace

// The order matters: each step reads what the ones before it wrote. CheckFall comes last because
// it can deactivate the character.
void Player::OnFrame() {
    if (GameManager::instance->m_state == GameManager::State::CHAR_SELECTION) return;

    FrameFacts frame;
    UpdateInvincibility();
    CheckGround(frame);
    UpdateHorizontalSpeed(frame);
    ApplyForceDecayAndGravity();
    if (m_slide) SlideAlongWalls();
    UpdateFacing(frame);
    ApplyMud();

    UpdateItemInput(frame);
    // Must follow UpdateItemInput, which recognises the release of the aim by comparing this value
    // with the current input.
    m_wasAiming = inputController->m_aimPressed;
    UpdateSkillInput(frame);
    if (!m_shieldEnabled && !m_dashEnabled && damageTimer > 0) damageTimer -= Time::Delta();

    UpdateAnimator();
    if (m_showMove) UpdateMoveMarker();
    RefillItem();
    if (frame.hadInput) inputController->SomeInputDone();
    UpdateTreeShield();
    UpdateGroundEffects(frame);
    CheckFall();
}

// externalForce is added as a velocity, not applied as a force. The body's velocity is replaced as
// a whole, which is why gravity and the decay of pushes are worked out by hand in the frame.
void Player::OnPhysicsStep() {
    m_rigidbody->SetVelocity(m_slopedSpeed + externalForce);
    m_rigidbody->MoveRotation(direction);
}

// Only removes support; StandOn is what grants it. The paintable flag is set here, and the later
// steps can only withdraw it.
void Player::CheckGround(FrameFacts& frame) {
    if (!grounded) return;
    // A collider that is deactivated or destroyed reports no end of its contact.
    std::erase_if(registeredCollisions,
                  [](const Ref<Collider>& ground) { return !ground || !ground->Object().IsActive(); });
    grounded = !registeredCollisions.empty();
    frame.paintable = CanPaint();
    if (grounded) m_lastGroundedPosition = GetPosition();
}

// A stun outranks a dash, and a dash outranks steering. The dash follows the direction it began
// with, since neither Run nor UpdateFacing changes wantedDirection meanwhile.
void Player::UpdateHorizontalSpeed(FrameFacts& frame) {
    if (IsStunned()) {
        CountDownStun();
        frame.paintable = false;
    } else if (m_dashEnabled) {
        m_horizontalSpeed = wantedSpeed = wantedDirection * m_dashSpeed;
    } else if (inputController->m_moveDirectionPressed || m_alwaysMoving) {
        Run(frame);
    } else {
        SlowToAStop();
        frame.paintable = false;
    }
}

// When the stun ends, the wanted direction becomes the present facing, so the character does not
// swing back to where it was heading before.
void Player::CountDownStun() {
    m_horizontalSpeed = {};
    m_stun -= Time::Delta();
    if (IsStunned()) return;
    wantedDirection = Object().Forward();
    ShowStun(false);
}

// Without a pressed direction, as with m_alwaysMoving, the character keeps running along its last
// wantedDirection. With easing, a rate of 10 and a frame of 0.02 s close 0.2 of the gap to the
// wanted speed; otherwise the speed is taken at once.
void Player::Run(FrameFacts& frame) {
    if (inputController->m_moveDirectionPressed) wantedDirection = Normalized(inputController->MoveDirection());
    wantedSpeed = wantedDirection * (m_currentSpeed * m_speedUp * GroundModifier(frame));
    if (m_spinEnabled || m_speedLerp) {
        const float rate = m_spinEnabled ? m_spinLerp : m_speedLerpValue;
        m_horizontalSpeed = Lerp(m_horizontalSpeed, wantedSpeed, rate * Time::Delta());
    } else {
        m_horizontalSpeed = wantedSpeed;
    }
    frame.hadInput = true;
}

// Standing still on the ground also heals: damages falls by one per second, down to zero.
void Player::SlowToAStop() {
    wantedSpeed = {};
    const float rate = m_spinEnabled ? m_spinLerp : m_speedStopLerpValue;
    m_horizontalSpeed = Lerp(m_horizontalSpeed, wantedSpeed, rate * Time::Delta());
    TurnToWantedDirection();
    if (grounded) damages = std::max(damages - Time::Delta(), 0.0f);
}

// Only fully grown grass under a grounded character counts. Enemy grass also withdraws the right
// to paint this frame, while a team's own grass has an effect only on tiles of a locked tree area.
float Player::GroundModifier(FrameFacts& frame) const {
    const Ref<GrassManager> grid = GrassManager::instance;
    if (!grounded || !grid) return 1;
    const Vec2i tile = grid->WorldToArrayPos(GetPosition());
    if (!grid->IsFullyGrown(tile.x, tile.y)) return 1;

    const int team = grid->GetTeamIdOnPatch(tile);
    if (TeamCompareFunctions::EnemyTeam(team, m_teamId)) {
        frame.paintable = false;
        return grid->m_enemyGrassModifier;
    }
    return team == m_teamId && grid->IsTreeLockedAreaTile(tile.x, tile.y) ? grid->m_ownGrassModifier : 1;
}

// On the ground the fall is set afresh to one frame's worth, say -0.2 for a gravity of -10 and
// 0.02 s, which presses the character down without building up speed. In the air it adds up: -0.2,
// -0.4 and so on. A jump holds the vertical speed as it is.
void Player::ApplyForceDecayAndGravity() {
    const float decay = grounded ? externalForceDecayGrounded : externalForceDecay;
    externalForce = Lerp(externalForce, Vec3(0), decay * Time::Delta());

    const float fall = Physics::Gravity().y * Time::Delta();
    if (grounded) {
        externalForce.y = std::max(externalForce.y, 0.0f);
        m_slopedSpeed = WithY(m_horizontalSpeed, fall);
    } else {
        m_slopedSpeed = WithY(m_horizontalSpeed, m_slopedSpeed.y + (m_jumpingEnabled ? 0 : fall));
    }
}

// Casts a sphere in the wanted direction, over a distance that depends on the current horizontal
// speed, and so turns the velocity before the body meets the wall.
void Player::SlideAlongWalls() {
    const Ray ahead{GetPosition() + kUp * kProbeHeight, wantedDirection};
    const float reach = Length(m_horizontalSpeed) * Time::Delta() * kProbeFrames;
    const LayerMask walls = LayerMask::Of({"Wall", "InvisibleWall", "Tree"});
    const auto hit = Physics::SphereCast(ahead, kProbeRadius, reach, walls, Triggers::Ignore);
    // Sliding would turn it away from a wall that it could break before it ever touched it.
    if (hit && !Breaks(hit->collider->Object())) SlideSpeed(hit->normal, m_slopedSpeed);
}

// Turns the horizontal speed along the wall at full length rather than projecting it: running at 5
// into a wall at 45 degrees continues at 5, not about 3.5. The sign of the angle picks the side
// nearer to the current course. Movement parallel to the wall or away from it is left alone, and
// so is the vertical speed.
void Player::SlideSpeed(const Vec3& normal, Vec3& velocity) {
    const Vec3 horizontal = WithY(velocity, 0);
    if (Dot(-Normalized(horizontal), normal) <= 0) return;
    const Vec3 outward = Normalized(WithY(normal, 0));
    const float turn = SignedAngle(horizontal, outward, kUp) <= 0 ? 90.0f : -90.0f;
    velocity = WithY(AngleAxis(turn, kUp) * outward * Length(horizontal), velocity.y);
}

// Aiming takes precedence over moving. The speed is already settled, so aiming turns the body
// without bending this frame's path; when moving, the facing follows the velocity after any slide
// along a wall.
void Player::UpdateFacing(FrameFacts& frame) {
    if (IsStunned() || m_dashEnabled) return;
    if (inputController->m_aimPressed) {
        wantedDirection = Normalized(inputController->AimDirection());
        frame.hadInput = true;
    } else if (inputController->m_moveDirectionPressed) {
        wantedDirection = Normalized(WithY(m_slopedSpeed, 0));
        frame.hadInput = true;
    }
    TurnToWantedDirection();
}

// Only stores the rotation in direction; OnPhysicsStep applies it. A zero direction keeps the last
// one, as it has no facing to look along.
void Player::TurnToWantedDirection() {
    if (wantedDirection == Vec3(0)) return;
    const Quat wanted = LookRotation(wantedDirection);
    direction = rotateLerp ? Lerp(m_rigidbody->Rotation(), wanted, rotateLerpValue * Time::Delta()) : wanted;
}

// Slows m_slopedSpeed, not m_horizontalSpeed: the former is rebuilt each frame, so the slowdown
// does not compound. The vertical part is kept, so mud does not weaken a fall.
void Player::ApplyMud() {
    const Ref<GrassManager> grid = GrassManager::instance;
    const bool onMud = grid && grid->IsMudTile(GetPosition());
    m_mudEnabled = onMud && !grid->m_mudSkillAvailability;
    if (onMud && m_skill && !m_skill->isRunning()) {
        m_slopedSpeed = WithY(m_slopedSpeed * grid->m_mudSpeedDecrease, m_slopedSpeed.y);
    }
}

void Player::UpdateAnimator() {
    if (!m_animator) return;
    m_animator->SetBool("Grounded", grounded);
    m_animator->SetFloat("Speed", Length(m_rigidbody->Velocity()));
}

void Player::UpdateMoveMarker() {
    SceneObject& marker = m_movePlane->Object();
    marker.SetActive(inputController->m_moveDirectionPressed);
    marker.SetPosition(GetPosition() + inputController->MoveDirection() * kMoveMarkerDistance);
}

// Decided anew each frame, so the shield ends on the first frame without a defender tree in range.
void Player::UpdateTreeShield() {
    const Ref<GrassManager> grid = GrassManager::instance;
    SetShieldEnable(grid && grid->IsThereDefenderTreeInRange(m_teamId, GetPosition()));
}

void Player::UpdateGroundEffects(const FrameFacts& frame) {
    if (m_grassPainter) {
        SetPlaying(m_groundParticleInstance, frame.paintable);
        SetPlaying(m_groundParticleTreeInstance, frame.paintable && StandsOnOpenTreeArea());
    }
    if (m_groundPlane && GrassManager::instance) {
        // The height is fixed, so the disc stays at ground level while the character is in the
        // air.
        m_groundPlane->Object().SetPosition(WithY(GetPosition(), kGroundDiscHeight));
    }
}

bool Player::StandsOnOpenTreeArea() const {
    const Ref<GrassManager> grid = GrassManager::instance;
    if (!grid) return false;
    const Vec2i tile = grid->WorldToArrayPos(GetPosition());
    return grid->IsTreeAreaTile(tile.x, tile.y) &&
           !TeamCompareFunctions::EnemyTeam(grid->GetTeamIdOnPatch(tile), m_teamId);
}

// The exchange keeps the previous state, so the fall sounds once on crossing kFallHeight and not
// on each frame below it. The splash is placed at kDeathHeight, however far the last frame
// overshot it.
void Player::CheckFall() {
    const Vec3 position = GetPosition();
    const bool wasFalling = std::exchange(m_falling, position.y <= kFallHeight);
    if (m_falling && !wasFalling) Audio::Play("fall", position);
    if (position.y >= kDeathHeight) return;
    TeamEffects::Play(kSplashEffect, m_teamId, WithY(position, kDeathHeight), kSplashScale);
    OnDeath();
}

// Speed-ups do not multiply; the largest wins. With 1.2 and 1.5 active the result is 1.5, and
// removing 1.5 brings back 1.2. Factors below 1 have no effect.
void Player::AddSpeedUp(float factor) {
    m_speedUpList.push_back(factor);
    RefreshSpeedupValue();
}

// Removes a single entry, so of two equal speed-ups the other one lasts. The factor must be
// exactly the value that was added.
void Player::RemoveSpeedUp(float factor) {
    const auto entry = std::ranges::find(m_speedUpList, factor);
    if (entry != m_speedUpList.end()) m_speedUpList.erase(entry);
    RefreshSpeedupValue();
}

void Player::RefreshSpeedupValue() {
    m_speedUp = 1;
    for (const float factor : m_speedUpList) m_speedUp = std::max(m_speedUp, factor);
}

void Player::ComeToRest() {
    externalForce = m_horizontalSpeed = m_slopedSpeed = Vec3(0);
    m_rigidbody->SetVelocity({});
}

}  // namespace smudgery
