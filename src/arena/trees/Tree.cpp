/*
 * Takes a totem from growth to fall and plays the effects of its coloured plane. Grow attaches a
 * skill object and starts a delayed activation, Hit lowers the count and the mesh that shows, and
 * Die dismantles the skill and gives up the team. Hit only counts down, so the fall at zero needs
 * a separate call to Die. Grow expects a dormant totem, because it replaces m_skill without
 * destroying an earlier one.
 */
#include "arena/trees/Tree.h"

#include "arena/trees/TreeCompanions.h"
#include "arena/trees/TreeSkill.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "match/GameManager.h"
#include "match/TeamCompareFunctions.h"
#include "profile/colors/ColorScheme.h"
#include "profile/colors/Colorize.h"

namespace smudgery {
namespace {

const Registration<Tree> registration;

/// Of the plane's bounce, blink and shake.
constexpr float kEffectSeconds = 0.5f;
constexpr Color kBlinkColor{0.97f, 0.75f, 0, 1};

}  // namespace

void TreeTeamObject::Describe(Schema<TreeTeamObject>& schema) {
    schema.Field("m_skill", &TreeTeamObject::m_skill).Field("m_treeByTeam", &TreeTeamObject::m_treeByTeam);
}

void Tree::Describe(Schema<Tree>& schema) {
    schema.Field("m_treePlane", &Tree::m_treePlane)
        .Field("m_iconTreePlane", &Tree::m_iconTreePlane)
        .Field("m_hits", &Tree::m_hits)
        .Field("m_animation", &Tree::m_animation)
        .Field("m_animEventsReciever", &Tree::m_animEventsReciever)
        .Field("m_colorize", &Tree::m_colorize)
        .Field("m_fixedSkillType", &Tree::m_fixedSkillType)
        .Field("m_skillActivationDelay", &Tree::m_skillActivationDelay)
        .Field("m_miniMapTextures", &Tree::m_miniMapTextures)
        .Field("m_skillMeshes", &Tree::m_skillMeshes)
        .Field("m_explosionParticles", &Tree::m_explosionParticles);
}

void Tree::OnCreate() {
    // The rest pose is read before any effect runs, because the bounce and the shake are computed
    // from it and return to it.
    m_treePlaneLocalRotation = m_treePlane->Object().LocalRotation();
    m_treePlaneLocalScale = m_treePlane->Object().LocalScale();
}

void Tree::OnFirstFrame() { m_treePlane->Object().SetActive(static_cast<bool>(m_skill)); }

void Tree::SetTeam(int teamId) {
    m_teamId = m_animEventsReciever->m_teamId = teamId;
    // A negative team has no scheme to look up, so the plane is hidden and keeps its last colour.
    if (teamId < 0) return m_treePlane->Object().SetActive(false);

    const ColorScheme& scheme = GameManager::instance->GetTeamColorScheme(teamId);
    // A blink still running would paint over the new colour until it ended.
    m_blink.Stop();
    m_treePlaneColor = scheme.general;
    m_treePlane->material.SetColor(m_treePlaneColor);
    m_colorize->SetColors(scheme);
}

void Tree::Grow(TREE_SKILL_TYPE type) {
    m_remainingHits = m_hits;
    CreateSkill(type);
    m_treePlane->Object().SetActive(true);
    // NONE has no picture, so PAINT (1) reads entry 0 and DEFENSE (3) reads entry 2. NONE itself
    // would wrap around to a huge index, and at() would throw.
    m_iconTreePlane->material.SetTexture("_MainTex", m_miniMapTextures.at(static_cast<size_t>(type) - 1));

    const auto looks = std::ranges::find(m_skillMeshes, type, &TreeTeamObject::m_skill);
    // A kind without an entry in m_skillMeshes keeps the meshes of the kind that grew before it.
    if (looks != m_skillMeshes.end()) m_currentSkillMesh = looks->m_treeByTeam;
    ShowHitLevel();

    m_animation->Play("totem_spawn");
    StartRoutine(BouncePlane());
    // The handle is kept so that Die can cancel an activation that is still waiting.
    m_activation = StartRoutine(ActivateSkill());
}

void Tree::Hit() {
    if (m_enabledShield || m_remainingHits <= 0 || GameManager::instance->isMatchOver()) return;
    --m_remainingHits;
    m_animation->Play("totem_hit");
    ShowHitLevel();
    m_blink.Stop();
    m_blink = StartRoutine(BlinkPlane());
}

void Tree::Die() {
    // Teams without an effect of their own share the last; it is tinted for whoever falls.
    if (!m_explosionParticles.empty()) {
        const int last = static_cast<int>(m_explosionParticles.size()) - 1;
        // With two effects last is 1, so team 1 takes entry 1 and so does team 3. This has to come
        // before SetTeam below, which overwrites m_teamId.
        PlayTeamEffect(m_explosionParticles[Clamp(m_teamId, 0, last)], m_teamId, Object().Position());
    }
    m_remainingHits = 0;

    // The pending activation and the clip's event both lead to the skill, so they are cut off
    // before it is destroyed. Disable runs while the team is still set, because a defence skill
    // needs it to lower the shields around.
    m_activation.Stop();
    m_animEventsReciever->m_skillEvent = nullptr;
    m_skill->Disable();
    m_skill->Object().Destroy();
    m_skill = nullptr;

    SetTeam(kNoTeam);
    m_enabledShield = false;
    // With no hits left this hides all levels, so the next Grow can switch to another kind's
    // meshes without leaving an old one on show.
    ShowHitLevel();
    StartRoutine(ShakePlane());
}

void Tree::CreateSkill(TREE_SKILL_TYPE type) {
    m_skillType = type;
    SceneObject& object = *TreeSkill::CreateSkill(type);
    object.SetParent(Object(), Keep::Local);
    object.SetLocalPosition({});
    object.SetLocalRotation({});
    m_skill = object.Get<TreeSkill>();
    m_skill->m_tree = this;
    m_animEventsReciever->m_skillEvent = [skill = m_skill] { skill->AnimationExecute(); };
}

void Tree::ShowHitLevel() {
    for (int level = 0; level < std::ssize(m_currentSkillMesh); ++level) {
        // With 3 hits left entry 2 shows; with 0 the comparison is against -1, which matches no
        // entry.
        m_currentSkillMesh[level]->SetActive(level == m_remainingHits - 1);
    }
    // The list needs an entry for each possible hit, or at() throws. At zero hits the collider
    // stays that of the last level shown.
    if (m_remainingHits > 0) m_collider = m_currentSkillMesh.at(m_remainingHits - 1)->Get<Collider>();
}

Routine Tree::ActivateSkill() {
    co_await Seconds{m_skillActivationDelay};
    // The match may have ended during the wait, so this is asked only now.
    if (!GameManager::instance->isMatchOver()) m_skill->Activate();
}

Routine Tree::BouncePlane() {
    SceneObject& plane = m_treePlane->Object();
    for (float t = kEffectSeconds; t > 0; t -= Time::Delta()) {
        // As t falls from 0.5 to 0 the sine makes one hump: the factor is 1 at first, 2 at t =
        // 0.25, and 1 again at the end.
        plane.SetLocalScale(m_treePlaneLocalScale * (1 + std::sin(2 * kPi * t)));
        co_await NextFrame{};
    }
    plane.SetLocalScale(m_treePlaneLocalScale);
}

Routine Tree::BlinkPlane() {
    for (float t = kEffectSeconds; t > 0; t -= Time::Delta()) {
        // The plane is yellow while t is between 1/2 and 1/3, clear down to 1/6, then yellow
        // again: two flashes.
        m_treePlane->material.SetColor(kBlinkColor.WithAlpha(std::sin(6 * kPi * t) > 0 ? 1 : 0));
        co_await NextFrame{};
    }
    m_treePlane->material.SetColor(m_treePlaneColor);
    // The totem may have fallen during the blink, in which case the plane has to stay hidden.
    m_treePlane->Object().SetActive(static_cast<bool>(m_skill));
}

Routine Tree::ShakePlane() {
    SceneObject& plane = m_treePlane->Object();
    for (float t = kEffectSeconds; t > 0; t -= Time::Delta()) {
        // The swing's reach, 90 * t, fades from 45 to 0 while the sine goes through four full
        // periods.
        plane.SetLocalRotation(m_treePlaneLocalRotation * AngleAxis(90 * t * std::sin(16 * kPi * t), kUp));
        co_await NextFrame{};
    }
    plane.SetLocalRotation(m_treePlaneLocalRotation);
}

}  // namespace smudgery
