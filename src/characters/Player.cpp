/*
 * Sets a character up and keeps its identity, look and brush sizes. OnCreate gathers its
 * components, and the first frame fills in a missing input source, colours it for its team and
 * builds its interface. Each enabling starts a routine that fetches an id from the entity manager,
 * and disabling gives the place up again. SetStats may swap the view and resets speed and brushes,
 * after which skills change the brush through the scale setters.
 */
#include "characters/Player.h"

#include "app/Bus.h"
#include "arena/GrassBrushes.h"
#include "arena/GrassManager.h"
#include "arena/projection/SplatCreator.h"
#include "characters/PlayerRenderSet.h"
#include "characters/companions/PlayerClone.h"
#include "characters/hazards/VirusSystem.h"
#include "characters/input/PlayerInputController.h"
#include "characters/projectiles/ArchMesh.h"
#include "characters/projectiles/Weapon.h"
#include "characters/skills/Skill.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Schema.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/GameObjectExt.h"
#include "frontend/hud/GameUI.h"
#include "frontend/hud/PlayerIngameUI.h"
#include "match/EntityManager.h"
#include "match/GameManager.h"
#include "match/cameras/CameraManager.h"
#include "profile/colors/ColorScheme.h"
#include "profile/colors/Colorize.h"

namespace smudgery {

namespace {

constexpr float kGroundDiscAlpha = 0.5f;

// Null if any link is missing: the holder, its particle or the particle system on that.
Ref<ParticleSystem> StoppedTrailOf(Ref<ParticlePlaceholderColorize> holder) {
    if (!holder || !holder->particle()) return nullptr;
    const Ref<ParticleSystem> trail = holder->particle()->Get<ParticleSystem>();
    if (trail) trail->Stop();
    return trail;
}

}  // namespace

static const Registration<Player> registration;

// State that the code sets itself, such as m_id, m_stun or m_animator, is left out of the schema.
void Player::Describe(Schema<Player>& schema) {
    schema.Field("m_rigidbody", &Player::m_rigidbody)
        .Field("m_collider", &Player::m_collider)
        .Field("inputController", &Player::inputController)
        .Field("m_teamId", &Player::m_teamId)
        .Field("m_playerUI", &Player::m_playerUI);
    schema.Field("m_currentSpeed", &Player::m_currentSpeed)
        .Field("m_speedLerp", &Player::m_speedLerp)
        .Field("m_speedLerpValue", &Player::m_speedLerpValue)
        .Field("m_speedStopLerpValue", &Player::m_speedStopLerpValue)
        .Field("m_spinLerp", &Player::m_spinLerp)
        .Field("rotateLerp", &Player::rotateLerp)
        .Field("rotateLerpValue", &Player::rotateLerpValue)
        .Field("externalForceDecay", &Player::externalForceDecay)
        .Field("externalForceDecayGrounded", &Player::externalForceDecayGrounded)
        .Field("m_aimCancelValue", &Player::m_aimCancelValue);
    schema.Field("m_slide", &Player::m_slide)
        .Field("m_respawn", &Player::m_respawn)
        .Field("m_paintEnable", &Player::m_paintEnable)
        .Field("m_canBeInfected", &Player::m_canBeInfected)
        .Field("m_canPickUpItems", &Player::m_canPickUpItems);
    schema.Field("bulletAnchor", &Player::bulletAnchor)
        .Field("m_currentWeapon", &Player::m_currentWeapon)
        .Field("m_spinPivot", &Player::m_spinPivot)
        .Field("m_skillClones", &Player::m_skillClones)
        .Field("m_pushArea", &Player::m_pushArea)
        .Field("m_shootingArea", &Player::m_shootingArea)
        .Field("m_explosionArea", &Player::m_explosionArea)
        .Field("m_lineRenderer", &Player::m_lineRenderer);
    schema.Field("m_shield", &Player::m_shield)
        .Field("m_stunStars", &Player::m_stunStars)
        .Field("m_virusEffectsByTeam", &Player::m_virusEffectsByTeam)
        .Field("m_groundPlane", &Player::m_groundPlane)
        .Field("m_movePlane", &Player::m_movePlane)
        .Field("m_mapGroundPlane", &Player::m_mapGroundPlane)
        .Field("m_groundParticle", &Player::m_groundParticle)
        .Field("m_groundParticleTreeArea", &Player::m_groundParticleTreeArea);
}

Ref<Player> Player::Of(const Collider& collider) {
    return collider.Object().HasTag("Player") ? collider.Get<Player>() : nullptr;
}

void Player::OnCreate() {
    m_splatCreator = Get<SplatCreator>();
    m_grassPainter = Get<GrassTilePainter>();
    m_grassCleaner = Get<GrassTileCleaner>();
    m_animator = Object().GetInChildren<Animator>();
    // Both payloads are members that name the same character each time, so filling them once is
    // enough.
    m_pickBucketEvent.m_player = m_dropBucketEvent.m_player = *this;
    for (const Ref<SceneObject>& visual : {m_stunStars, m_pushArea, m_shield, m_mapGroundPlane}) {
        if (visual) visual->SetActive(false);
    }
}

void Player::OnFirstFrame() {
    // Nobody writes to a plain input source, so a character without one stands still.
    if (!inputController) inputController = Object().Add<APlayerInputController>();
    direction = Object().Rotation();
    wantedDirection = Object().Forward();
    m_initialPosition = GetPosition();

    // SetStats may have set a view before this frame; it is replaced only if there is an animator
    // among the children.
    if (const Ref<Animator> animator = Object().GetInChildren<Animator>()) {
        TakeView(animator, animator->Object().GetAllInChildren<Renderer>(Search::All));
    }
    Bus::Listen(*this, {BroadcastEventType::GAME_STARTED, BroadcastEventType::TREE_CONQUERED});
    if (m_grassPainter) m_grassPainter->SetPlayer(*this);
    // This and the interface read m_teamId now, and SetTeamId only stores the number, so the team
    // has to be set before this frame.
    TintForTeam();
    CreateInGameUI();

    if (GameManager::instance->m_startWithSkillCharged) {
        // Rounded up, as one tile too few would leave the charge just short. With a maximum of 100
        // and 0.3 per tile, 333 tiles would give 99.9, so it takes 334.
        m_paintedTiles = CeilToInt(GrassTilePainter::MAX_CHARGE / GrassManager::instance->m_tileCharging);
    }
}

void Player::TintForTeam() {
    if (const Ref<PlayerColorize> colorize = Get<PlayerColorize>()) colorize->SetTeam(m_teamId);
    m_groundParticleInstance = StoppedTrailOf(m_groundParticle);
    m_groundParticleTreeInstance = StoppedTrailOf(m_groundParticleTreeArea);
}

void Player::CreateInGameUI() {
    // Decided before the early returns, so that it also holds for a character without an
    // interface.
    m_showMove = IsUser() && m_movePlane;
    if (m_movePlane) m_movePlane->Object().SetActive(false);
    if (!m_playerUI || !GameUI::instance) return;

    m_inGameUI = m_playerUI->Instantiate(GameUI::instance->m_ingameAnchor).Get<PlayerIngameUI>();
    if (!m_inGameUI) return;
    m_inGameUI->m_player = *this;
    m_inGameUI->Setup(m_teamId, IsUser());

    // Read after Setup, so that the markers match the colour the health image has by then. Without
    // an interface this isn't reached, and the map marker that OnCreate hid isn't switched on
    // here.
    TintGroundMarkers(m_inGameUI->m_healthlImage->color());
    if (m_mapGroundPlane) m_mapGroundPlane->SetActive(true);

    const Ref<PlayerInputController> human = inputController.As<PlayerInputController>();
    // Only a human's input source brings a camera of its own; other characters use the game
    // camera.
    m_inGameUI->SetAsignedCamera(human ? human->m_cameraReference : CameraManager::instance->GetGameCamera());
}

void Player::TintGroundMarkers(const Color& color) {
    // The alpha of the passed colour is ignored: the disc is half transparent, the map marker
    // opaque.
    if (m_groundPlane) m_groundPlane->material.SetColor(color.WithAlpha(kGroundDiscAlpha));
    if (m_mapGroundPlane) m_mapGroundPlane->Get<Renderer>()->material.SetColor(color.WithAlpha(1));
}

void Player::OnEnable() {
    // Brings back the interface that OnDisable hid. It is null until the first frame has built it.
    if (m_inGameUI) m_inGameUI->Object().SetActive(true);
    m_registration = StartRoutine(Register());
}

// Waits frame by frame for the entity manager, so a character that is enabled before it exists
// still gets an id. Until then m_id keeps its previous value, -1 at first.
Routine Player::Register() {
    while (!EntityManager::instance) co_await NextFrame{};
    m_id = EntityManager::instance->RegisterPlayer(*this);
    // What it paints after a respawn is credited to the new id.
    if (m_grassPainter) m_grassPainter->m_playerId = m_id;
}

void Player::OnDisable() {
    // A registration that still waits has to end here, or it could enter a disabled character
    // later.
    m_registration.Stop();
    if (m_inGameUI) m_inGameUI->Object().SetActive(false);
    if (EntityManager::instance) EntityManager::instance->UnregisterPlayer(*this);
}

void Player::OnDestroy() {
    if (VirusSystem::Instance) VirusSystem::Instance->UnregisterPlayer(*this);
    // The interface was instantiated at GameUI's anchor, not below the character, so it has to be
    // destroyed separately.
    if (m_inGameUI) m_inGameUI->Object().Destroy();
}

void Player::OnBroadcastSignal(BroadcastEventType eventType, const BroadcastEventInfo& info) {
    if (eventType == BroadcastEventType::GAME_STARTED) {
        if (GameManager::instance->m_useLotteryButtons) AddRandomItem(false);
    } else if (const TreeEvent* tree = info.As<TreeEvent>(); tree && tree->m_teamId == m_teamId) {
        const GrassManager& grid = *GrassManager::instance;
        // Conquering the tree counts, and so does standing on its area at that moment. Both
        // together still count once.
        const bool tookPart = tree->m_playerId == m_id ||
                              grid.PositionBelongsToTree(grid.WorldToArrayPos(GetPosition()), tree->m_treeIndex);
        if (tookPart) ++m_numTreesBuilt;
    }
}

// Goes by the type of the current input source, so plugging in another one can change the answer.
bool Player::IsUser() const { return static_cast<bool>(inputController.As<PlayerInputController>()); }

void Player::SetStats(const PlayerStats& stats) {
    // Copies only the PlayerStats part, even of casual statistics. The lottery's values are
    // therefore taken from the argument below.
    m_stats = stats;
    m_currentSpeed = stats.speed;
    if (m_splatCreator) m_splatCreator->m_splatScale = stats.paintArea;
    // The brush never goes below 1, while the splat takes the value as it is: a paintArea of 0.5
    // gives a splat of 0.5 and a brush of 1. The walking boost isn't counted here;
    // RestoreWalkPaintArea adds it.
    if (m_grassPainter) m_grassPainter->SetScale(std::max(stats.paintArea, 1.0f));

    if (const Ref<PlayerRenderSet> views = Get<PlayerRenderSet>()) {
        views->SetView(stats.name);
        TakeView(views->animator(), views->renderers());
    }
    // Other statistics leave the lottery's values as they were.
    if (const auto* casual = dynamic_cast<const PlayerStatsCasual*>(&stats)) {
        m_itemProbabilities = casual->m_itemProbabilities;
        m_lotteryItemCooldown = casual->m_lotteryItemCooldown;
        m_axeProbability = casual->m_axeProbability;
        m_axeProbabilityCatchUp = casual->m_axeProbabilityCatchUp;
        // Has to follow the assignments, so that it works with the new values.
        CalculateMaxItemProbabilities();
    }
}

void Player::TakeView(Ref<Animator> animator, std::vector<Ref<Renderer>> renderers) {
    m_animator = animator;
    // Replaces the whole list, including what AddToView has put in.
    m_renderers = std::move(renderers);
    if (m_animator) m_animator->logWarnings = false;
}

void Player::AddToView(const SceneObject& held) {
    // Drops references that have become null, so the list doesn't keep growing as held things come
    // and go. An object that is added twice is listed twice.
    std::erase_if(m_renderers, [](const Ref<Renderer>& renderer) { return !renderer; });
    std::ranges::copy(held.GetAllInChildren<Renderer>(Search::All), std::back_inserter(m_renderers));
}

void Player::SetArchetype(const PlayerStatsCasual& stats) {
    SetStats(stats);
    SetSkill(stats.skilltype);
}

void Player::SetSkill(SKILL_TYPE type) { m_skill = CreateOwnSkill(type); }

// Null when there is no object for the type, or no Skill on it. The object becomes a child of the
// character, and the skill learns its owner here.
Ref<Skill> Player::CreateOwnSkill(SKILL_TYPE type) {
    const Ref<SceneObject> object = Skill::CreateSkill(type);
    if (!object) return nullptr;
    GameObjectExt::SetParentAndReset(*object, Object());
    const Ref<Skill> created = object->Get<Skill>();
    if (created) created->m_player = *this;
    return created;
}

void Player::SetWalkPaintAreaScale(float scale, bool canRemoveProtection) {
    // The boost is a share of the scale: 2 with a boost of 0.25 gives 2 + 0.25 * 2 = 2.5.
    SetBrushScale(scale + m_boostWalkPaint * scale, canRemoveProtection);
}

void Player::SetSkillPaintAreaScale(float scale, bool canRemoveProtection) {
    SetBrushScale(scale + m_boostSkillPaint * scale, canRemoveProtection);
}

// Before the first SetStats the base scale is 1. The right to remove protection ends here too.
void Player::RestoreWalkPaintArea() { SetWalkPaintAreaScale(m_stats ? m_stats->paintArea : 1, false); }

void Player::SetBrushScale(float scale, bool canRemoveProtection) {
    if (!m_grassPainter) return;
    // The limit applies after the boost: 0.6 with a boost of 0.5 comes to 0.9 and is raised to 1.
    m_grassPainter->SetScale(std::max(scale, 1.0f));
    m_grassPainter->m_canRemoveProtection = canRemoveProtection;
}

float Player::GetPaintAreaScale() const {
    // The splat's scale wins when both components exist. SetBrushScale changes only the painter,
    // so a skill's larger brush doesn't show in this value then.
    if (m_splatCreator) return m_splatCreator->m_splatScale;
    return m_grassPainter ? m_grassPainter->scale() : 1;
}

void Player::SetCleanAreaScale(float scale) {
    if (m_grassCleaner) m_grassCleaner->SetScale(scale);
}

float Player::GetCleanAreaScale() const { return m_grassCleaner ? m_grassCleaner->scale() : 0; }

bool Player::CanPaint() const {
    // Where the game mode itself doesn't paint, only a carried bucket allows it.
    return grounded && !IsStunned() && m_paintEnable && (m_bucketEquiped || GameManager::instance->GameModePaints());
}

// A character without a painter has no charge to collect and counts as charged.
bool Player::HasFullyChargedSkill() const { return !m_grassPainter || m_grassPainter->IsFullyCharged(); }

void Player::Shoot(float x, float z) {
    if (m_currentWeapon) m_currentWeapon->Shoot(x, z, bulletAnchor, m_id, m_teamId, m_collider);
}

void Player::SetAnimatorBool(std::string_view name, bool value) {
    if (m_animator) m_animator->SetBool(name, value);
}

void Player::StartVirusEffect(int team) {
    if (m_virusEffectsByTeam.empty()) return;
    const auto index = static_cast<size_t>(team);
    // A team without an effect of its own gets the first one. With two effects, team 2 takes index
    // 0, and so does -1, which turns into a huge number as size_t.
    m_virusEffect = m_virusEffectsByTeam[index < m_virusEffectsByTeam.size() ? index : 0];
    // Tinted on each start, as the fallback effect can serve several teams.
    GameManager::instance->GetTeamColorScheme(team).Tint(m_virusEffect->Object());
    m_virusEffect->Play();
}

void Player::StopVirusEffect() {
    // Stops the effect started last; before any start there is none.
    if (m_virusEffect) m_virusEffect->Stop();
}

}  // namespace smudgery
