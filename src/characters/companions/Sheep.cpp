/*
 * Drives a thrown body through three states: Shoot sets it flying, touching a floor starts the
 * grazing, and when the grazing timer runs out it charges. In flight this class moves the rigid
 * body itself; on the ground it steers its Player mainly through the inherited input fields.
 * Explode ends it from a contact, the timer, a stun or a fall, and destroys the object.
 */
#include "characters/companions/Sheep.h"

#include "arena/GrassManager.h"
#include "characters/Player.h"
#include "characters/projectiles/Projectile.h"
#include "characters/projectiles/TeamEffects.h"
#include "characters/skills/movement/SkillDash.h"
#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "match/EntityManager.h"
#include "match/GameManager.h"

namespace smudgery {

namespace {

/// Far longer than any attack lasts.
constexpr float kEndlessDash = 1000;
constexpr float kLookDistance = 1000;

}  // namespace

static const Registration<Sheep> registration;

void Sheep::Describe(Schema<Sheep>& schema) {
    schema.Field("m_duration", &Sheep::m_duration)
        .Field("m_parableWeigth", &Sheep::m_parableWeigth)
        .Field("m_eatingSpeed", &Sheep::m_eatingSpeed)
        .Field("m_eatingStateDuration", &Sheep::m_eatingStateDuration)
        .Field("m_approachDistance", &Sheep::m_approachDistance)
        .Field("m_dashSpeed", &Sheep::m_dashSpeed)
        .Field("m_maxDashDuration", &Sheep::m_maxDashDuration);
    schema.Field("m_explosionRadius", &Sheep::m_explosionRadius)
        .Field("m_damage", &Sheep::m_damage)
        .Field("m_stun", &Sheep::m_stun)
        .Field("m_pushForce", &Sheep::m_pushForce)
        .Field("m_explosionEffectId", &Sheep::m_explosionEffectId)
        .Field("m_corpsePrefab", &Sheep::m_corpsePrefab);
}

void Sheep::OnCreate() {
    m_player = Get<Player>();
    m_rigidbody = Get<RigidBody>();
    m_player->SetRespawn(false);
    m_initialEatingSpeed = m_eatingSpeed;
}

// Begins as if on the ground, so Shoot has to come after this or its FLYING would be overwritten.
// The timer is loaded here and stands still in flight, which is why Land need not set it and a
// thrown sheep still grazes for the full time.
void Sheep::OnEnable() {
    m_state = State::EATING;
    m_hasTarget = false;
    m_timer = m_eatingStateDuration;
}

void Sheep::OnFirstFrame() {
    m_player->SetSkill(SKILL_TYPE::Dash);
    if (const Ref<SkillDash> dash = m_player->skill().As<SkillDash>()) {
        dash->m_mode = SKILL_CHARGE_MODE::TIME;
        dash->m_cooldown = 0;
        // Outlasts the default charge of 5 seconds, so that the charge is ended by this class and
        // not by the skill.
        dash->m_duration = kEndlessDash;
        dash->m_meters = m_dashSpeed;
        // With one second as the divisor, m_meters is the speed itself: 20 / 1 = 20.
        dash->m_seconds = 1;
    }
    // After a throw the Player stays off until Land enables it, so that it does not compete with
    // the flight code for the body. A sheep that was never thrown keeps it on.
    if (m_state == State::FLYING) m_player->SetEnabled(false);
}

void Sheep::Shoot(const Vec3& pos, const Vec3& dir, float magnitude, float maxDistance, float shooterHeight) {
    const float time = Projectile::FlightTime(m_duration, magnitude, maxDistance);
    // With a dir of length 1, a throw of 6 that takes 0.5 seconds moves at 12 along the ground.
    // The launch speed upwards is worked out with the same m_parableWeigth that OnPhysicsStep
    // applies to gravity; if the two differed, the arc would no longer last the computed time.
    m_speed = WithY(dir * magnitude / time, Projectile::CalculateParableV0(shooterHeight, time, 0, m_parableWeigth));
    m_rigidbody->SetPosition(pos);
    Object().LookAt(pos + dir);
    m_state = State::FLYING;
}

void Sheep::OnPhysicsStep() {
    if (m_state != State::FLYING) return;
    m_rigidbody->MovePosition(m_rigidbody->Position() + m_speed * Time::Delta());
    // Applied after the move, so each step travels at the speed from before it. With a gravity of
    // -10, a factor of 3 and a step of 0.02 seconds, the upward speed drops by 0.6 a step.
    m_speed.y += Physics::Gravity().y * Time::Delta() * m_parableWeigth;
}

void Sheep::OnContactBegin(const Contact& contact) {
    // Walls do not end the flight: a contact whose first point is not floor is ignored here.
    if (m_state == State::FLYING && Player::IsFloor(contact.points.front().normal)) {
        Land();
    } else if (m_state == State::ATTACKING && BurstsOn(contact)) {
        Explode();
    }
}

void Sheep::OnContactStay(const Contact& contact) {
    // A wall that it was leaning on when its charge began would never report a first contact.
    OnContactBegin(contact);
}

// Hands the body over to its Player. Leaving FLYING stops the manual arc, so the engine's gravity
// has to be switched on in its place. The sound's handle is kept for Explode and OnDisable to
// stop.
void Sheep::Land() {
    m_state = State::EATING;
    m_au = Audio::Play("tank", Object().Position());
    m_player->SetEnabled(true);
    m_rigidbody->SetUseGravity(true);
}

bool Sheep::BurstsOn(const Contact& contact) const {
    // It takes a single point that is not floor to go on, so touching the ground and a wall in one
    // contact still counts as hitting the wall.
    if (std::ranges::all_of(contact.points, &Player::IsFloor, &ContactPoint::normal)) return false;
    // Whatever lacks the tag sets it off. Something with the tag does so only if it has a Player
    // of another team, so team-mates do not.
    if (!contact.other.Object().HasTag("Player")) return true;
    const Ref<Player> character = contact.other.Get<Player>();
    return character && character->TeamId() != m_player->TeamId();
}

void Sheep::OnFrame() {
    if (m_state == State::FLYING) {
        m_moveDirectionPressed = false;
    } else {
        m_timer -= Time::Delta();
        if (m_state == State::EATING) {
            // StartAttack loads the timer anew, and from the next frame on the branch below counts
            // down the charge with it.
            m_timer > 0 ? Eat() : StartAttack();
        } else if (m_timer <= 0 || m_player->IsStunned()) {
            Explode();
        }
    }
    // Runs in each state, flight included. If the charge ended in this same frame, the second call
    // to Explode returns at once.
    if (Object().Position().y < Player::kDeathHeight) Explode();
}

void Sheep::Eat() {
    // Walking speed 10 with a factor of 0.5 gives 5.
    if (const PlayerStats* stats = m_player->Stats()) m_player->m_currentSpeed = stats->speed * m_eatingSpeed;
    if (!m_hasTarget) {
        SearchNextEatingTarget();
        // Keeps walking in the old direction for this frame if a new target turned up; otherwise
        // it stands still and searches again in the next one.
        m_moveDirectionPressed = m_moveDirectionPressed && m_hasTarget;
    } else if (IsTargetStillEdible()) {
        WalkToTarget();
    } else {
        m_hasTarget = false;
    }
}

void Sheep::SearchNextEatingTarget() {
    GrassManager& grid = *GrassManager::instance;
    const Vec3 position = Object().Position();
    if (!grid.SearchClosestTileToPaint(grid.WorldToArrayPos(position), m_player->TeamId(),
                                       TeamCompareFunctions::EnemyTeam, m_tileTargetCoords, {}, true)) {
        return;
    }
    m_tileTarget = grid.ArrayPosToWorld(m_tileTargetCoords);
    // m_hasTarget is set only after both the tile and a path to it were found, so Eat never walks
    // along a path that failed.
    if (!NavMesh::FindPath(position, m_tileTarget, m_path)) return;
    m_pathIndex = 0;
    m_hasTarget = true;
    m_moveTarget = m_path.corners.front();
}

// The tile can change hands or lose its grass while the sheep is on its way, so Eat asks this in
// each frame with a target.
bool Sheep::IsTargetStillEdible() const {
    const GrassManager& grid = *GrassManager::instance;
    const Vec2i tile = m_tileTargetCoords;
    return TeamCompareFunctions::EnemyTeam(grid.GetTeamIdOnPatch(tile), m_player->TeamId()) &&
           grid.IsGrassTile(tile.x, tile.y) && grid.IsFullyGrown(tile.x, tile.y);
}

void Sheep::WalkToTarget() {
    // Evaluated twice, since m_moveTarget may change in between and the steering needs the way to
    // the new one. Height is left out, so a corner above or below the body can still be reached.
    const auto wayToCorner = [this] { return WithY(m_moveTarget - Object().Position(), 0); };
    if (Length(wayToCorner()) < m_approachDistance) {
        // With three corners the index goes 0, 1, 2, and after the last corner the tile itself
        // becomes the target.
        m_moveTarget = m_pathIndex + 1 < m_path.corners.size() ? m_path.corners[++m_pathIndex] : m_tileTarget;
    }
    m_moveDirectionPressed = true;
    Steer(Normalized(wayToCorner()));
}

void Sheep::StartAttack() {
    m_state = State::ATTACKING;
    m_timer = m_maxDashDuration;

    const Vec3 position = Object().Position();
    const Ref<Player> enemy =
        EntityManager::instance->SearchClosestEnemyPlayer(position, m_player->TeamId(), kLookDistance);
    // With no enemy within kLookDistance it charges straight ahead.
    const Vec3 direction = enemy ? Normalized(WithY(enemy->GetPosition() - position, 0)) : Object().Forward();
    Steer(direction);
    m_player->SetWantedDirection(direction);
    m_player->SetSlide(false);
    m_useSkill = true;
    Object().SetLayer(Layers::Index("Skill"));
}

void Sheep::Steer(const Vec3& direction) {
    m_moveDirectionX = direction.x;
    m_moveDirectionZ = direction.z;
}

void Sheep::Explode() {
    // Marks the burst before anything else happens, so a repeated call adds no second blast,
    // debris or damage.
    if (std::exchange(m_burst, true)) return;
    const Vec3 position = Object().Position();
    const int team = m_player->TeamId();
    TeamEffects::PlayBlast(m_explosionEffectId, team, position, m_explosionRadius);
    TeamEffects::SpawnDebris(m_corpsePrefab, team, position);
    m_au.Stop();
    Audio::Play("explosion", position);
    GameManager::instance->Explosion({.position = position,
                                      .radius = m_explosionRadius,
                                      .damage = static_cast<float>(m_damage),
                                      .stun = m_stun,
                                      .pushforce = m_pushForce,
                                      .teamId = team,
                                      .playerId = m_player->id(),
                                      .killsTrees = true});
    Object().Destroy();
}

}  // namespace smudgery
