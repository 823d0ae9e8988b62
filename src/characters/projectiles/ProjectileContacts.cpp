/*
 * Decides what a projectile does when it touches something, by solid contact or by trigger. Both
 * entry points first let MeetSpecial deal with characters, tree shields and buckets, and stop
 * there if it did. For other things the kind decides: a sticky one sticks, an explosive one lights
 * its fuse, and a plain one strikes the obstacle.
 */
#include "characters/projectiles/Projectile.h"

#include "arena/GrassManager.h"
#include "arena/trees/Tree.h"
#include "arena/trees/TreeSkillDefense.h"
#include "characters/Player.h"
#include "characters/projectiles/ProjectileBucket.h"
#include "characters/skills/Skill.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Contact.h"
#include "match/GameManager.h"
#include "match/pickups/ItemBucket.h"

namespace smudgery {

void Projectile::OnContactBegin(const Contact& contact) {
    if (!GameManager::instance->isMatchOver()) Audio::Play("hit", Object().Position());
    if (MeetSpecial(contact.other)) return;

    if (m_sticky) {
        const Vec3 normal = contact.points.front().normal;
        if (Player::IsFloor(normal)) {
            Stick(normal, contact.other);
        } else {
            // Sideways speed is dropped. A rising speed of 6 is halved to 3, while a falling one
            // of -4 is kept, since -4 is less than -2.
            m_speed = kUp * std::min(m_speed.y, m_speed.y / 2);  // Drops down the wall.
        }
    } else if (IsExplosive()) {
        StartDelayedExplosion();
    } else {
        StrikeObstacle(contact.other);
        Object().SetActive(false);
    }
}

void Projectile::OnTriggerBegin(Collider& other) {
    if (MeetSpecial(other)) return;
    const Ref<Projectile> projectile = other.Get<Projectile>();
    // A sticky projectile in the way neither lights another's fuse nor breaks up a plain one.
    const bool isMine = projectile && projectile->m_sticky;

    if (m_sticky) {
        // A trigger brings no contact normal, so the surface is taken as level. One that has
        // stopped already is not stuck a second time.
        if (!m_stopped) Stick(kUp, other);
    } else if (IsExplosive()) {
        if (!isMine) StartDelayedExplosion();
    } else {
        StrikeObstacle(other);
        if (!isMine) BreakUp();
    }
}

bool Projectile::MeetSpecial(const Collider& other) {
    if (other.Object().HasTag("Player")) {
        const Ref<Player> character = other.Get<Player>();
        if (character && character->TeamId() != m_teamId) MeetEnemy(*character);
        // True for a team mate as well, so that the callers let the projectile pass without any
        // effect.
        return true;
    }
    if (other.Object().HasTag("TreeShield")) {
        MeetShield(other);
        return true;
    }
    return other.Get<ItemBucket>() || other.Get<ProjectileBucket>();
}

// A plain projectile hits and breaks up. An explosive one lights its fuse, unless it is sticky and
// the enemy's skill is running: then it goes off at once without paint if that skill explodes
// items, and otherwise nothing happens.
void Projectile::MeetEnemy(Player& enemy) {
    const Ref<Skill> skill = enemy.skill();
    if (!IsExplosive()) {
        ApplyEffects(enemy);
        BreakUp();
    } else if (!m_sticky || !skill || !skill->isRunning()) {
        StartDelayedExplosion();
    } else if (skill->m_explodeItems) {
        m_explosionPaints = false;
        Explosion();
    }
}

void Projectile::ApplyEffects(Player& character) const {
    // Invincibility is asked about for the stun alone; the push depends only on the force.
    if (!character.IsInvincible()) character.Stun(m_stun);
    if (m_pushForce > 0) character.PushAwayFrom(Object().Position(), m_pushForce);
}

// Stops shots of other teams launched from outside the range. With a range of 5, one launched 4
// away from the centre goes through.
void Projectile::MeetShield(const Collider& shield) {
    const Ref<TreeSkillDefense> defense = shield.Object().GetInParents<TreeSkillDefense>();
    if (!defense || defense->m_tree->TeamId() == m_teamId) return;
    // Judged by where it was launched: a fast one is well inside the sphere by the time that it is reported.
    if (Distance(m_launchPoint, defense->Object().Position()) <= defense->m_rangeArea) return;
    IsExplosive() ? StartDelayedExplosion() : Object().SetActive(false);
}

void Projectile::StrikeObstacle(Collider& obstacle) {
    if (obstacle.Object().HasTag("Wall")) obstacle.Object().SetActive(false);
    if (obstacle.Object().HasTag("Tree")) StrikeTree(obstacle);
}

void Projectile::StrikeTree(Collider& tree) const {
    if (!m_canKillTree || GameManager::instance->isMatchOver()) return;
    GrassManager& grid = *GrassManager::instance;
    const int index = grid.GetTreeIndex(tree);
    const auto canBeHit = [&] {
        // The index is tested first, because a negative one stands for no tree and must not reach
        // the grid's lookups.
        return index >= 0 && TeamCompareFunctions::EnemyTeam(grid.GetTreeTeamId(index), m_teamId) &&
               !grid.IsTreeShieldEnabled(index);
    };
    if (!canBeHit()) return;
    // The count is taken before the loop, so hits that lower it can't cut the loop short.
    const int hits = m_instaKillTree ? grid.m_treeAreas.at(static_cast<size_t>(index)).m_tree->remainingHits() : 1;
    for (int hit = 0; hit < hits; ++hit) grid.HitTree(index, m_playerId);
}

void Projectile::BreakUp() {
    SpawnCorpse();
    Object().SetActive(false);
}

}  // namespace smudgery
