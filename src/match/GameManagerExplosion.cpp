// GameManager: what an explosion does to characters, totems, walls, projectiles and buckets.

#include "arena/GrassManager.h"
#include "arena/trees/Tree.h"
#include "characters/Player.h"
#include "characters/PlayerCamera.h"
#include "characters/projectiles/Projectile.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "match/GameManager.h"
#include "match/Push.h"
#include "match/pickups/ItemBucket.h"

namespace smudgery {
namespace {

constexpr size_t kMostColliders = 100;
// A bucket gets half the force: 10 becomes 5.
constexpr float kBucketPushShare = 0.5f;

// Compares addresses, so it finds this very object and not one that is merely equal.
template <class T>
bool IsAmong(const std::vector<Ref<T>>& list, const T& entry) {
    return std::find(list.begin(), list.end(), &entry) != list.end();
}

// Hits once, or with instaKillTree again and again until a hit no longer lowers the count. That
// last condition is what ends the loop for a tree that can't be hurt further.
void ExplodeOnTree(const ExplosionInfo& explosion, const Collider& collider) {
    GrassManager& grid = *GrassManager::instance;
    const int index = grid.GetTreeIndex(collider);
    if (index < 0 || !TeamCompareFunctions::EnemyTeam(grid.GetTreeTeamId(index), explosion.teamId)) return;

    const Tree& tree = *grid.m_treeAreas[index].m_tree;
    int hitsBefore = 0;
    do {
        hitsBefore = tree.remainingHits();
        grid.HitTree(index, explosion.playerId);
    } while (explosion.instaKillTree && tree.remainingHits() < hitsBefore);
}

}  // namespace

void GameManager::Explosion(const ExplosionInfo& explosion) {
    if (playerCamera)
        playerCamera->Explosion(explosion.position, explosion.radius, explosion.damage, explosion.pushforce);

    // A list of its own, since a projectile that is set off comes back here before this walk is over.
    std::vector<Ref<Collider>> colliders = Physics::OverlapSphere(explosion.position, explosion.radius);
    // Never lengthens the list: of 130 colliders the first 100 are kept, and 40 stay 40.
    colliders.resize(std::min(colliders.size(), kMostColliders));
    for (const Ref<Collider>& collider : colliders) {
        // Tested at each step and not once beforehand, since an earlier entry may have switched
        // this one off, directly or through a chain of explosions.
        if (collider && collider->IsActiveAndEnabled()) ExplodeOn(explosion, *collider);
    }
}

void GameManager::ExplodeOn(const ExplosionInfo& explosion, Collider& collider) {
    SceneObject& object = collider.Object();
    if (object.HasTag("Player")) {
        if (const auto player = object.Get<Player>()) ExplodeOnCharacter(explosion, *player);
    } else if (object.HasTag("Tree") && explosion.killsTrees) {
        // When killsTrees is false a tree doesn't stop here but goes on to the tests below.
        ExplodeOnTree(explosion, collider);
    } else if (object.HasTag("Wall")) {
        // Walls fall to any team's explosion, whatever its force.
        object.SetActive(false);
    } else if (const Ref<RigidBody> body = collider.AttachedBody()) {
        // Projectiles and buckets are looked up on the body, as the collider may sit on another
        // object than the component.
        if (const auto projectile = body->Get<Projectile>()) {
            ExplodeOnProjectile(explosion, *projectile);
        } else if (body->Get<ItemBucket>() && !collider.IsTrigger()) {
            // Trigger colliders are left out, or a bucket that has one besides its solid collider
            // would be pushed twice.
            body->AddImpulse(
                Push(explosion.position, body->Object().Position(), explosion.pushforce * kBucketPushShare));
        }
    }
}

void GameManager::ExplodeOnCharacter(const ExplosionInfo& explosion, Player& player) {
    // The invincibility that comes with a stun doesn't keep off the pushes of the same frame.
    const bool justHit = IsAmong(alreadyDamaged, player);
    if (player.m_teamId == explosion.teamId || (player.IsInvincible() && !justHit)) return;
    if (explosion.pushforce > 0) player.PushAwayFrom(explosion.position, explosion.pushforce);
    if (justHit) return;
    // Noted even when this explosion doesn't stun, so a second one in the same frame only pushes,
    // though it may carry a stun. Noted before Stun, whose invincibility would otherwise shut out
    // that push.
    alreadyDamaged.emplace_back(player);
    if (explosion.stun > 0) player.Stun(explosion.stun);
}

void GameManager::ExplodeOnProjectile(const ExplosionInfo& explosion, Projectile& projectile) {
    // A projectile that can't explode is simply removed, its own team's included.
    if (projectile.m_explosionRadius <= 0) return projectile.Object().SetActive(false);
    if (IsAmong(alreadyExploded, projectile)) return;
    // Has to come before the calls below: two projectiles within each other's reach would
    // otherwise set each other off without end.
    alreadyExploded.emplace_back(projectile);

    const bool isInstant = explosion.explosionDelay == 0;
    // Set before the projectile explodes, so that an instant hit by another team robs it of its
    // paint. One set off by its own team still paints.
    if (isInstant && projectile.m_teamId != explosion.teamId) projectile.m_explosionPaints = false;
    // An instant explosion makes a projectile with a fuse go off at once. If the explosion had a
    // fuse itself, or the projectile has none, StartDelayedExplosion is used.
    if (isInstant && projectile.m_explosionDelay > 0) {
        projectile.Explosion();
    } else {
        projectile.StartDelayedExplosion();
    }
}

}  // namespace smudgery
