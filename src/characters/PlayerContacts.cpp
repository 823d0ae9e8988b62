/*
 * Turns collisions and triggers into ground support, pushes, stuns and deaths. Colliders with a
 * floor-like contact point are collected in registeredCollisions, and grounded follows from that
 * list, which the per-frame movement also prunes. Touches between characters, by collision or
 * trigger, meet in Touch, where an enabled push stuns and throws back an opponent. A death
 * deactivates the character's object, and its respawn runs as a routine on the GameManager until
 * the object is active again.
 */
#include "characters/Player.h"

#include "characters/BucketSupply.h"
#include "characters/hazards/VirusSystem.h"
#include "characters/skills/Skill.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Contact.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "match/GameConstants.h"
#include "match/GameManager.h"
#include "match/Push.h"

namespace smudgery {

namespace {

constexpr float kRespawnDelay = 2;
constexpr float kInvincibilityAfterStun = 1;
constexpr float kDebugInvincibility = 1;
constexpr float kBlinksPerSecond = 5;
constexpr float kBucketDropAhead = 0.25f;

// One floor-like point is enough, so a character wedged between a wall and the ground still counts
// as standing.
bool HoldsUp(const Contact& contact) {
    return std::ranges::any_of(contact.points, [](const ContactPoint& point) { return Player::IsFloor(point.normal); });
}

}  // namespace

// The landing test compares the two parts of the vertical speed: a push of 3 against a fall of -5
// is cleared, while a push of 6 stays, because the character is still rising at 1.
void Player::OnContactBegin(const Contact& contact) {
    if (HoldsUp(contact)) {
        StandOn(contact.other);
        // What is left of an upward push ends on landing, once the fall has outrun it.
        if (externalForce.y > 0 && externalForce.y < -m_slopedSpeed.y) externalForce.y = 0;
    }
    SceneObject& other = contact.other.Object();
    if (other.HasTag("Player")) Touch(contact.other);
    if (Breaks(other)) other.SetActive(false);
}

// SlideAlongWalls asks the same question, so that a charging character runs into a breakable wall
// instead of gliding along it.
bool Player::Breaks(const SceneObject& obstacle) const {
    return obstacle.HasTag("Wall") && (m_pushEnabled || m_jumpingEnabled);
}

// The normals can change while two colliders stay in touch, so one collider may turn from floor to
// wall and back; its entry is renewed or withdrawn accordingly.
void Player::OnContactStay(const Contact& contact) {
    HoldsUp(contact) ? StandOn(contact.other) : StepOff(contact.other);
}

void Player::OnContactEnd(const Contact& contact) { StepOff(contact.other); }

void Player::OnTriggerBegin(Collider& other) { other.Object().HasTag("Death") ? OnDeath() : Touch(other); }

// Called repeatedly while contact lasts, hence the search: without it the list would grow with
// duplicates.
void Player::StandOn(Collider& ground) {
    grounded = true;
    const Ref<Collider> entry = ground;
    if (std::ranges::find(registeredCollisions, entry) == registeredCollisions.end())
        registeredCollisions.push_back(entry);
}

void Player::StepOff(const Collider& ground) {
    std::erase_if(registeredCollisions, [&](const Ref<Collider>& entry) { return entry == &ground; });
    if (registeredCollisions.empty()) grounded = false;
}

// Anything without a Player, and the character's own colliders, are ignored. The push considered
// is this character's own, not the other's.
void Player::Touch(const Collider& other) {
    const Ref<Player> character = other.Get<Player>();
    if (!character || character == this) return;
    CheckStunAndPush(*character);
    if (VirusSystem::Instance) VirusSystem::Instance->PassOnContact(*this, *character);
}

// Stun and force are stored before the check for the area, so a character without one still pushes
// by body contact.
void Player::EnablePush(float radius, float stun, float force, bool showDebugArea) {
    m_pushEnabled = true;
    m_pushStun = stun;
    m_pushForce = force;
    if (!m_pushArea) return;
    m_pushArea->SetLocalScale(Vec3(radius));
    m_pushArea->SetActive(true);
    if (const Ref<MeshRenderer> shape = m_pushArea->Get<MeshRenderer>()) shape->SetEnabled(showDebugArea);
}

void Player::DisablePush() {
    m_pushEnabled = false;
    if (m_pushArea) m_pushArea->SetActive(false);
}

// The pusher's weight picks the multiplier, and only when the two differ; missing stats count as
// equal weights.
float Player::WeightMultiplier(const Player& pusher, const Player& pushed) {
    if (!pusher.m_stats || !pushed.m_stats || pusher.m_stats->weight == pushed.m_stats->weight) return 1;
    return pusher.m_stats->weight == PLAYER_WEIGHT::HEAVY ? GameConstants::HEAVY_PUSH_MULTIPLIER
                                                          : GameConstants::LIGHT_PUSH_MULTIPLIER;
}

// The invincibility that Stun grants makes this check fail on the next touch, so one push does not
// stun again while the two remain in contact.
void Player::CheckStunAndPush(Player& enemy) {
    if (!m_pushEnabled || enemy.m_teamId == m_teamId || enemy.IsInvincible()) return;
    const float multiplier = WeightMultiplier(*this, enemy);
    ++m_numOfCausedStuns;
    enemy.Stun(multiplier * m_pushStun);
    enemy.PushAwayFrom(GetPosition(), multiplier * m_pushForce);
}

void Player::PushAwayFrom(const Vec3& origin, float force) { AddExternalForce(Push(origin, GetPosition(), force)); }

void Player::AddExternalForce(const Vec3& force) {
    if (force.y > 0 && !Audio::IsPlaying("jump")) Audio::Play("jump", GetPosition());
    externalForce += force;
}

// A stun that is already running is not lengthened, though its invincibility is requested anew
// from the time left. A fresh stun of 2 seconds asks for 3 seconds of invincibility, leaving one
// second to get away.
void Player::Stun(float seconds) {
    if (m_shieldEnabled) return;
    ++m_numOfTimesStunned;
    // The flag implies a held item, as EquipPainBucket sets both together. A bucket that is no
    // longer available has been thrown and stays with its thrower.
    if (m_bucketEquiped && m_item->IsAvailable()) {
        DropPaintBucket(GetPosition() + kUp + Object().Forward() * kBucketDropAhead);
    }

    if (!IsStunned()) m_stun = std::max(m_stun, seconds);
    if (!IsStunned()) return;
    ShowStun(true);
    Invincibility(m_stun + kInvincibilityAfterStun);
    Audio::Play("stun", GetPosition());
}

void Player::ShowStun(bool stunned) {
    if (m_stunStars) m_stunStars->SetActive(stunned);
    SetAnimatorBool("Stun", stunned);
}

bool Player::IsInvincible() const {
    return m_invincibilityTime > 0 || m_shieldEnabled || (m_skill && m_skill->isRunning());
}

// The sine runs through five cycles a second: with 0.15 s left it is -1 and the character shows,
// with 0.05 s left it is 1 and it is hidden. The test for zero forces the last frame visible, or
// the character could stay hidden.
void Player::UpdateInvincibility() {
    if (m_invincibilityTime > 0) {
        m_invincibilityTime -= Time::Delta();
        const bool shown = m_invincibilityTime <= 0 || std::sin(m_invincibilityTime * kBlinksPerSecond * 2 * kPi) < 0;
        for (const Ref<Renderer>& renderer : m_renderers) {
            if (renderer) renderer->SetEnabled(shown);
        }
    }
    if (Input::KeyPressed(Key::I) && IsUser()) Invincibility(kDebugInvincibility);
}

void Player::SetShieldEnable(bool enable) {
    m_shieldEnabled = enable;
    if (m_shield) m_shield->SetActive(enable);
}

void Player::Damage(int /*team*/, float damage, int /*player*/) {
    if (m_shieldEnabled) return;
    damageTimer = DAMAGE_DURATION;
    damages += damage;
}

// Clears the contacts but leaves grounded alone, which is why Respawn resets that flag itself.
void Player::ResetDamages() {
    m_stun = 0;
    damages = 0;
    ShowStun(false);
    if (VirusSystem::Instance) VirusSystem::Instance->UnregisterPlayer(*this);
    registeredCollisions.clear();
}

// The sea and a death trigger can both report the same death; the active check lets just the first
// one through.
void Player::OnDeath() {
    if (!Object().IsActiveSelf()) return;
    if (m_bucketEquiped) {
        // A bucket that has just been thrown is still in play.
        const bool lost = m_item->IsAvailable();
        // This destroys the held bucket, so its availability has to be read beforehand.
        UnequipPaintBucket();
        if (lost) BucketSupply::ReportLost();
    }
    Audio::Play("death", GetPosition());
    if (m_skill && m_skill->isRunning()) m_skill->ForceFinish();
    Object().SetActive(false);
    if (m_respawn) GameManager::instance->StartRoutine(Respawn(*this));
}

// The character may be gone or barred from returning after the delay, so both are checked again.
// Speed and position are reset while it is still inactive, so that it does not reappear at the
// place of its death.
Routine Player::Respawn(Ref<Player> player) {
    co_await Seconds{kRespawnDelay};
    if (!player || !player->m_respawn) co_return;
    player->Invincibility(GameConstants::INVINCIBILITY_DURATION);
    player->ComeToRest();
    player->Object().SetPosition(player->m_initialPosition);
    player->Object().SetActive(true);
    Audio::Play("respawn", player->GetPosition());
    player->ResetDamages();
    player->grounded = false;
}

}  // namespace smudgery
