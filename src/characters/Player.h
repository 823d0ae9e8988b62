#pragma once

#include <array>
#include <optional>
#include <vector>

#include "characters/BucketEvents.h"
#include "characters/PlayerStats.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace smudgery {

class Animator;
class APlayerInputController;
class ArchMesh;
class GrassTileCleaner;
class GrassTilePainter;
class LineRenderer;
class MeshRenderer;
class ParticlePlaceholderColorize;
class ParticleSystem;
class PlayerClone;
class PlayerIngameUI;
class Renderer;
class RigidBody;
class Skill;
class SplatCreator;
class Weapon;

/// One character on the arena: the human's, a bot, a tree's paint bot or the sheep's body. They differ only in their
/// statistics and in the input source that is plugged in.
class Player : public Component, public IBroadcastListener {
public:
    static constexpr float DAMAGE_DURATION = 0.5f;
    /// The surface of the sea under every level: a character that falls to it is lost.
    static constexpr float kDeathHeight = -1.5f;
    using SavedItems = std::array<Ref<Skill>, 2>;

    static void Describe(Schema<Player>& schema);
    /// The character that this collider is the body of; null for any other collider.
    static Ref<Player> Of(const Collider& collider);

    // Identity and set-up: Player.cpp.

    int TeamId() const { return m_teamId; }
    int GetTeamId() const { return m_teamId; }
    void SetTeamId(int team) { m_teamId = team; }
    /// The team that the lottery takes for the other side, as does the virus when it has no source: 1 for team 0, and
    /// 0 for any other.
    int OpposingTeam() const { return m_teamId == 0 ? 1 : 0; }
    int id() const { return m_id; }
    Vec3 GetPosition() const { return Object().Position(); }
    /// Whether a human steers it.
    bool IsUser() const;
    Ref<PlayerIngameUI> InGameUI() const { return m_inGameUI; }

    /// Null before the first SetStats.
    const PlayerStats* Stats() const { return m_stats ? &*m_stats : nullptr; }
    void SetStats(const PlayerStats& stats);
    void SetArchetype(const PlayerStatsCasual& stats);
    void SetSkill(SKILL_TYPE type);
    Ref<Skill> skill() const { return m_skill; }

    Ref<GrassTilePainter> grassPainter() const { return m_grassPainter; }
    Ref<GrassTileCleaner> grassCleaner() const { return m_grassCleaner; }
    void SetWalkPaintAreaScale(float scale, bool canRemoveProtection);
    void SetSkillPaintAreaScale(float scale, bool canRemoveProtection);
    /// Goes back to the archetype's own brush.
    void RestoreWalkPaintArea();
    float GetPaintAreaScale() const;
    void SetCleanAreaScale(float scale);
    float GetCleanAreaScale() const;

    bool CanPaint() const;
    bool CanClean() const { return grounded && !IsStunned(); }
    bool CanUseSkill() const { return !IsStunned(); }
    bool CanUseItem() const { return !IsStunned(); }
    bool CanShoot() const { return !IsStunned(); }
    bool CanBeInfected() const { return m_canBeInfected; }
    bool HasFullyChargedSkill() const;

    /// Does nothing without a weapon.
    void Shoot(float x, float z);
    /// A character's colours come from its team's scheme, so this changes nothing.
    void SetColor(const Color&) {}
    void RegisterTreeDestroyed() { ++m_numTreesDestroyed; }
    /// Does nothing without a view.
    void SetAnimatorBool(std::string_view name, bool value);
    /// Makes something that the view holds blink along with it.
    void AddToView(const SceneObject& held);
    void StartVirusEffect(int team);
    void StopVirusEffect();

    void OnBroadcastSignal(BroadcastEventType eventType, const BroadcastEventInfo& info) override;

    // Movement: PlayerMovement.cpp.

    const Vec3& Speed() const { return m_horizontalSpeed; }
    const Vec3& SlopedSpeed() const { return m_slopedSpeed; }
    const Vec3& lastGroundedPosition() const { return m_lastGroundedPosition; }
    void SetWantedDirection(const Vec3& wanted) { wantedDirection = wanted; }
    void SetDirection(const Quat& facing) { direction = facing; }
    /// Of several factors the largest counts.
    void AddSpeedUp(float factor);
    void RemoveSpeedUp(float factor);
    void RefreshSpeedupValue();
    void AddSpeed(const Vec3& speed) { m_slopedSpeed += speed; }
    /// Turns a velocity that runs into a wall along that wall, at the same speed.
    static void SlideSpeed(const Vec3& normal, Vec3& velocity);
    bool slide() const { return m_slide; }
    void SetSlide(bool slide) { m_slide = slide; }

    // Stun, push and death: PlayerContacts.cpp.

    /// Whether a contact with this normal is one to stand on.
    static bool IsFloor(const Vec3& normal) { return normal.y > 0.5f; }
    void Stun(float seconds);
    bool IsStunned() const { return m_stun > 0; }
    void Invincibility(float seconds) { m_invincibilityTime = std::max(m_invincibilityTime, seconds); }
    bool IsInvincible() const;
    void AddExternalForce(const Vec3& force);
    /// An external force away from a point just below `origin`, so that it lifts as it shoves.
    void PushAwayFrom(const Vec3& origin, float force);
    void SetShieldEnable(bool enable);
    void EnablePush(float radius, float stun, float force, bool showDebugArea);
    void DisablePush();
    static float WeightMultiplier(const Player& pusher, const Player& pushed);
    void CheckStunAndPush(Player& enemy);
    void Damage(int team, float damage, int player);
    float GetDamages() const { return damages; }
    void ResetDamages();
    virtual void OnDeath();
    bool respawn() const { return m_respawn; }
    void SetRespawn(bool respawn) { m_respawn = respawn; }

    // Items: PlayerItems.cpp.

    Ref<Skill> item() const { return m_item; }
    const SavedItems& savedItems() const { return m_savedItems; }
    bool HasEmptyItemSlot() const;
    /// One draw of the lottery, which differs from the previous one whenever it can.
    void AddRandomItem(bool addCooldown);
    /// Makes an item of that kind the current one, or else saves it. Nothing happens when all slots are full.
    void AddItem(SKILL_TYPE type, bool addCooldown);
    void CalculateMaxItemProbabilities();
    bool BucketEquipped() const { return m_bucketEquiped; }
    /// False, changing nothing, when the bucket item's template failed to load: the bucket then stays where it is.
    bool EquipPainBucket(float paintRemaining, float paintDuration);
    void UnequipPaintBucket();
    /// Leaves the carried bucket, if there is one, at that place for anyone to pick up.
    void DropPaintBucket(const Vec3& position);

    // This match's counters.
    int numUsedSkills() const { return m_numUsedSkills; }
    int numOfTimesStunned() const { return m_numOfTimesStunned; }
    int numOfCausedStuns() const { return m_numOfCausedStuns; }
    int numItemsCollected() const { return m_numItemsCollected; }
    int numItemsUsed() const { return m_numItemsUsed; }
    int numTreesBuilt() const { return m_numTreesBuilt; }
    int numTreesDestroyed() const { return m_numTreesDestroyed; }
    int numBucketsEquipped() const { return m_numBucketsEquipped; }
    int numBucketsStolen() const { return m_numBucketsStolen; }

    Ref<RigidBody> m_rigidbody;
    Ref<Collider> m_collider;
    Ref<Animator> m_animator;
    Ref<APlayerInputController> inputController;
    int m_teamId = 0;
    /// From the registry; a new one after every respawn.
    int m_id = -1;

    float m_currentSpeed = 1;
    Vec3 wantedDirection;
    Quat direction;
    bool grounded = false;
    /// A velocity on top of the character's own. It loses these shares of itself in a second.
    Vec3 externalForce;
    float externalForceDecay = 0.95f;
    float externalForceDecayGrounded = 0.5f;
    bool m_slide = true;
    bool m_respawn = true;
    /// Where it respawns: its position at its first frame.
    Vec3 m_initialPosition;

    // What skills and the virus switch.
    bool m_dashEnabled = false;
    float m_dashSpeed = 1;
    bool m_spinEnabled = false;
    bool m_jumpingEnabled = false;
    bool m_shieldEnabled = false;
    bool m_alwaysMoving = false;
    bool m_canBeInfected = true;
    bool m_paintEnable = true;
    /// It stands on mud that forbids skills.
    bool m_mudEnabled = false;

    // What skills throw from, turn and show.
    Ref<SceneObject> bulletAnchor;
    Ref<SceneObject> m_spinPivot;
    std::vector<Ref<PlayerClone>> m_skillClones;
    Ref<ArchMesh> m_shootingArea;
    Ref<ArchMesh> m_explosionArea;
    Ref<LineRenderer> m_lineRenderer;
    Ref<Weapon> m_currentWeapon;

    Ref<Skill> m_skill;
    /// The current item is never one of the saved ones.
    Ref<Skill> m_item;
    SavedItems m_savedItems;
    bool m_canPickUpItems = true;
    /// Toward the skill's charge; the brush and the grid count them.
    int m_paintedTiles = 0;

    // The team's boosts, each a share added to the base value.
    float m_boostWalkPaint = 0;
    float m_boostSkillPaint = 0;
    float m_boostBombPaintStun = 0;
    float m_boostMissilePaintStun = 0;
    float m_boostMinePaintStun = 0;
    float m_boostSheepSpeed = 0;
    float m_boostVirusRadiusSpeed = 0;

protected:
    void OnFirstFrame() override;
    /// Colours the disc under the character and its marker on the map.
    void TintGroundMarkers(const Color& color);
    /// Forgets the speeds and pushes of a life that has ended.
    void ComeToRest();

    Ref<MeshRenderer> m_movePlane;

private:
    /// What the parts of one per-frame step tell the later ones.
    struct FrameFacts {
        bool paintable = false;
        bool hadInput = false;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    Routine Register();
    void CreateInGameUI();
    void TakeView(Ref<Animator> animator, std::vector<Ref<Renderer>> renderers);
    void TintForTeam();
    void SetBrushScale(float scale, bool canRemoveProtection);
    Ref<Skill> CreateOwnSkill(SKILL_TYPE type);

    void OnFrame() override;
    void OnPhysicsStep() override;
    void CheckGround(FrameFacts& frame);
    void UpdateHorizontalSpeed(FrameFacts& frame);
    void CountDownStun();
    void Run(FrameFacts& frame);
    void SlowToAStop();
    float GroundModifier(FrameFacts& frame) const;
    void ApplyForceDecayAndGravity();
    void SlideAlongWalls();
    void UpdateFacing(FrameFacts& frame);
    void TurnToWantedDirection();
    void ApplyMud();
    void UpdateAnimator();
    void UpdateMoveMarker();
    void UpdateTreeShield();
    void UpdateGroundEffects(const FrameFacts& frame);
    bool StandsOnOpenTreeArea() const;
    void CheckFall();

    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;
    void OnTriggerBegin(Collider& other) override;
    void StandOn(Collider& ground);
    void StepOff(const Collider& ground);
    void Touch(const Collider& other);
    bool Breaks(const SceneObject& obstacle) const;
    void UpdateInvincibility();
    void ShowStun(bool stunned);
    static Routine Respawn(Ref<Player> player);

    void UpdateItemInput(FrameFacts& frame);
    void AimAndUseItem(FrameFacts& frame);
    void FinishItem();
    void UpdateSkillInput(FrameFacts& frame);
    void RefillItem();
    float AxeWeight() const;
    std::optional<SKILL_TYPE> DrawItem() const;
    /// Destroys the current item; the saved ones move up.
    void DiscardItem();
    void SaveCurrentItem();
    bool HoldsBucketItem() const;

    std::optional<PlayerStats> m_stats;
    Ref<SplatCreator> m_splatCreator;
    Ref<GrassTilePainter> m_grassPainter;
    Ref<GrassTileCleaner> m_grassCleaner;
    RoutineHandle m_registration;

    bool m_speedLerp = false;
    float m_speedLerpValue = 0.95f;
    float m_speedStopLerpValue = 10;
    float m_spinLerp = 1;
    bool rotateLerp = false;
    float rotateLerpValue = 0.05f;
    Vec3 wantedSpeed;
    Vec3 m_horizontalSpeed;
    /// What the physics step applies: the horizontal speed along walls, and the fall.
    Vec3 m_slopedSpeed;
    Vec3 m_lastGroundedPosition;
    /// The colliders that hold the character up.
    std::vector<Ref<Collider>> registeredCollisions;
    std::vector<float> m_speedUpList;
    float m_speedUp = 1;
    bool m_falling = false;

    float m_stun = 0;
    float m_invincibilityTime = 0;
    float damages = 0;
    float damageTimer = 0;
    Ref<SceneObject> m_pushArea;
    bool m_pushEnabled = false;
    float m_pushStun = 1;
    float m_pushForce = 0;

    /// How many saved slots pick-ups may fill: one more while a bucket has pushed the current item aside.
    int m_pickUpSaveSlots = 1;
    bool m_itemUsed = false;
    bool m_wasAiming = false;
    float m_aimCancelValue = 0.1f;
    std::vector<ItemProbability> m_itemProbabilities;
    float m_maxItemProbabilityValue = 0;
    float m_lotteryItemCooldown = 5;
    float m_axeProbability = 1;
    float m_axeProbabilityCatchUp = 1;
    SKILL_TYPE m_lastRandomItem = SKILL_TYPE::Dash;
    bool m_bucketEquiped = false;
    BucketPickUpEvent m_pickBucketEvent;
    BucketDropEvent m_dropBucketEvent;

    std::vector<Ref<Renderer>> m_renderers;
    Ref<SceneObject> m_playerUI;
    Ref<PlayerIngameUI> m_inGameUI;
    Ref<SceneObject> m_shield;
    Ref<SceneObject> m_stunStars;
    std::vector<Ref<ParticleSystem>> m_virusEffectsByTeam;
    Ref<ParticleSystem> m_virusEffect;
    Ref<MeshRenderer> m_groundPlane;
    Ref<SceneObject> m_mapGroundPlane;
    bool m_showMove = false;
    Ref<ParticlePlaceholderColorize> m_groundParticle;
    Ref<ParticlePlaceholderColorize> m_groundParticleTreeArea;
    Ref<ParticleSystem> m_groundParticleInstance;
    Ref<ParticleSystem> m_groundParticleTreeInstance;

    int m_numUsedSkills = 0;
    int m_numOfTimesStunned = 0;
    int m_numOfCausedStuns = 0;
    int m_numItemsCollected = 0;
    int m_numItemsUsed = 0;
    int m_numTreesBuilt = 0;
    int m_numTreesDestroyed = 0;
    int m_numBucketsEquipped = 0;
    int m_numBucketsStolen = 0;
};

}  // namespace smudgery
