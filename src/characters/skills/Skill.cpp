/*
 * Takes a skill through its cycle: a press activates it, the end of its duration finishes it, and
 * the cooldown leads back to DEACTIVATED. One timer serves the run and then the cooldown.
 * Depending on the mode given by CreateSkill, the cooldown passes with time or with the charge of
 * the owner's brush. The remaining methods help concrete skills to create tinted objects, find
 * enemies and strike them.
 */
#include "characters/skills/Skill.h"

#include "arena/GrassBrushes.h"
#include "characters/Player.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "foundation/GameObjectExt.h"
#include "match/EntityManager.h"
#include "match/GameManager.h"
#include "profile/colors/ColorScheme.h"

namespace smudgery {

namespace {

struct SkillKind {
    const char* templateName;
    SKILL_CHARGE_MODE mode;
};

using enum SKILL_CHARGE_MODE;

/// By SKILL_TYPE.
constexpr SkillKind kKinds[] = {
    {"PF_SkillDash", PAINT},   {"PF_SkillAIClones", TIME}, {"PF_SkillShield", TIME},   {"PF_SkillMine", TIME},
    {"PF_SkillWalls", TIME},   {"PF_SkillSpeedUp", PAINT}, {"PF_SkillMissile", TIME},  {"PF_SkillVirus", TIME},
    {"PF_SkillBomb", TIME},    {"PF_SkillJumper", PAINT},  {"PF_SkillSpinner", PAINT}, {"PF_SkillSheep", TIME},
    {"PF_SkillDropAxe", TIME}, {"PF_SkillAxeItem", TIME},  {"PF_SkillBucket", TIME},
};

}  // namespace

static const Registration<Skill> registration;

void Skill::Describe(Schema<Skill>& schema) {
    schema.Field("m_name", &Skill::m_name)
        .Field("m_duration", &Skill::m_duration)
        .Field("m_cooldown", &Skill::m_cooldown)
        .Field("m_stunSeconds", &Skill::m_stunSeconds)
        .Field("m_paintArea", &Skill::m_paintArea)
        .Field("m_explodeItems", &Skill::m_explodeItems)
        .Field("m_useSound", &Skill::m_useSound)
        .Field("m_sprite", &Skill::m_sprite)
        .Field("m_spriteLoading", &Skill::m_spriteLoading)
        .Field("m_imageIcon", &Skill::m_imageIcon);
}

Ref<SceneObject> Skill::CreateSkill(SKILL_TYPE type) {
    const auto index = static_cast<size_t>(type);
    // The table is indexed by the type's value, so its order must match the enum. A value out of
    // range, including a negative one that turns huge in the cast, gets the first entry.
    const SkillKind& kind = kKinds[index < std::size(kKinds) ? index : 0];
    const Ref<SceneObject> prefab = Assets::Template(std::string("Skills/") + kind.templateName);
    if (!prefab) return nullptr;
    SceneObject& object = prefab->Instantiate();
    // The mode is set on the new instance, so the template keeps its own.
    if (const Ref<Skill> skill = object.Get<Skill>()) skill->m_mode = kind.mode;
    return object;
}

void Skill::OnFrame() {
    if (m_state == State::ACTIVATED) {
        m_timer -= Time::Delta();
        if (m_timer <= 0) ForceFinish();
    } else if (m_state == State::COOLDOWN) {
        // With PAINT the timer stands still, and only the brush's charge moves the cooldown on.
        if (m_mode == TIME) m_timer -= Time::Delta();
        // Comparing with exactly 0 needs InverseLerp to stay at 0 once the timer has gone below
        // it.
        if (GetCooldownDelta() == 0) SwitchState(State::DEACTIVATED);
    }
}

void Skill::SwitchState(State newState) {
    m_state = newState;
    // Only a run gets its time here; StartCooldown sets the timer for a cooldown itself.
    if (newState == State::ACTIVATED) m_timer = m_duration;
}

void Skill::Activate(float z, float x) {
    // The state changes before Execute, so that Execute finds the skill running and may end it at
    // once without being overruled afterwards.
    SwitchState(State::ACTIVATED);
    Execute(z, x);
    if (!m_useSound.empty()) PlaySound(m_useSound);
}

void Skill::OnSkillPressed() {
    if (!IsAvailable()) return;
    Activate(0, 0);
    if (const Ref<GrassTilePainter> brush = m_player->grassPainter()) brush->ResetPaintedTiles();
}

void Skill::OnSkillPressed(float z, float x) {
    if (IsAvailable()) Activate(z, x);
}

void Skill::StartCooldown(float timer) {
    SwitchState(State::COOLDOWN);
    // The length is stored as well, since GetCooldownDelta measures against it: after a start with
    // 4, a timer of 1 gives 0.25. The next ForceFinish uses this length again.
    m_cooldown = m_timer = timer;
}

void Skill::ForceFinish() {
    m_timer = 0;
    // Finish runs before the state changes, so it can still see the skill as running.
    Finish();
    StartCooldown(m_cooldown);
}

// The share of the cooldown still to go, from 1 down to 0, and 1 outside a cooldown. A brush at
// three quarters of its charge gives 0.25. Without a brush it stays at 1, so a PAINT cooldown
// doesn't end.
float Skill::GetCooldownDelta() const {
    if (m_state != State::COOLDOWN) return 1;
    if (m_mode == TIME) return InverseLerp(0, m_cooldown, m_timer);
    if (!m_player || !m_player->grassPainter()) return 1;
    return 1 - m_player->grassPainter()->GetCharge() / GrassTilePainter::MAX_CHARGE;
}

// Runs the other way from the cooldown's share: it grows from 0 to 1 during the run.
float Skill::GetActivatedDelta() const { return isRunning() ? 1 - InverseLerp(0, m_duration, m_timer) : 1; }

Ref<SceneObject> Skill::InstantiateAndParent(Ref<SceneObject> prefab, std::string_view anchor) const {
    const Ref<Animator> rig = m_player->m_animator;
    const Ref<SceneObject> part = rig ? GameObjectExt::FindObjectRecursive(rig->Object(), anchor) : nullptr;
    // Without a rig or a part of that name, the copy hangs on the skill's own object.
    const Ref<SceneObject> copy = InstantiateHidden(prefab, part ? part : Ref<SceneObject>(Object()));
    if (!copy) return nullptr;
    copy->SetLocalPosition({});
    copy->SetLocalRotation({});
    return copy;
}

// The copy comes back tinted but switched off, so the caller has to show it.
Ref<SceneObject> Skill::InstantiateHidden(Ref<SceneObject> prefab, Ref<SceneObject> parent) const {
    if (!prefab) return nullptr;
    SceneObject& copy = prefab->Instantiate(parent);
    OwnerColors().Tint(copy);
    copy.SetActive(false);
    return copy;
}

const ColorScheme& Skill::OwnerColors() const { return GameManager::instance->GetTeamColorScheme(m_player->TeamId()); }

float Skill::RunningReach() const {
    constexpr float kDependableShare = 0.8f;
    // Four fifths of the way covered at the current speed: 5 a second for 2 seconds counts as 8,
    // not 10.
    return m_player->m_currentSpeed * m_duration * kDependableShare;
}

std::vector<Ref<Player>> Skill::ExposedEnemiesWithin(float distance) const {
    std::vector<Ref<Player>> enemies;
    EntityManager::instance->SearchDistanceEnemyPlayer(m_player->GetPosition(), m_player->TeamId(), distance, enemies);
    // The search doesn't consider invincibility here, so those enemies are taken out afterwards.
    std::erase_if(enemies, [](const Ref<Player>& enemy) { return enemy->IsInvincible(); });
    return enemies;
}

void Skill::Strike(Player& enemy, float force) const {
    enemy.Stun(m_stunSeconds);
    // The push leads away from the owner, wherever the skill's own object is.
    enemy.PushAwayFrom(m_player->GetPosition(), force);
}

void Skill::PlaySound(const std::string& id) const { Audio::Play(id, Object().Position()); }

}  // namespace smudgery
