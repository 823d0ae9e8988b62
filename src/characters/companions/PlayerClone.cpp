/*
 * Mirrors a master character on a decoy: during play it copies the master's ground contact and
 * speed into its own animator, and its brush paints under the master's identity. The team is read
 * once, in the first frame, while the brush is bound again at each enable. Damage and a trigger
 * tagged "Death" both lead to OnDeath, which deactivates the object without destroying it.
 */
#include "characters/companions/PlayerClone.h"

#include "arena/GrassBrushes.h"
#include "arena/projection/SplatCreator.h"
#include "characters/Player.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Schema.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "match/GameManager.h"
#include "profile/colors/ColorScheme.h"

namespace smudgery {

static const Registration<PlayerClone> registration;

void PlayerClone::Describe(Schema<PlayerClone>& schema) {
    schema.Field("m_playerMaster", &PlayerClone::m_playerMaster);
}

void PlayerClone::OnEnable() {
    // Every time, since its master has a new id after a respawn.
    if (const Ref<GrassTilePainter> brush = Get<GrassTilePainter>()) brush->SetPlayer(m_playerMaster);
}

void PlayerClone::OnFirstFrame() {
    m_splatCreator = Get<SplatCreator>();
    m_animator = Object().GetInChildren<Animator>();
    // The master has to be set by now, as the team, the tint and the brush's callback all depend
    // on it.
    m_teamId = m_playerMaster->TeamId();
    if (m_splatCreator) m_splatCreator->SetPlayer(m_playerMaster);
    if (const Ref<GrassTilePainter> brush = Get<GrassTilePainter>()) {
        // What it paints comes out of its master's bucket.
        brush->OnTilePainted.Connect(
            *this, [this](float tiles) { m_playerMaster->grassPainter()->OnTilePainted.Emit(tiles); });
    }
    GameManager::instance->GetTeamColorScheme(m_teamId).Tint(Object());
}

void PlayerClone::OnFrame() {
    if (!m_animator || !GameManager::instance->IsPlaying()) return;
    m_animator->SetBool("Grounded", m_playerMaster->grounded);
    // This is the length of the whole velocity, so falling counts as well: (3, 4, 0) gives 5.
    m_animator->SetFloat("Speed", Length(m_playerMaster->m_rigidbody->Velocity()));
}

void PlayerClone::OnTriggerBegin(Collider& other) {
    if (other.Object().HasTag("Death")) OnDeath();
}

void PlayerClone::OnDeath() {
    Audio::Play("death", GetPosition());
    Object().SetActive(false);
}

void PlayerClone::SetPaintAreaScale(float scale) {
    if (m_splatCreator) m_splatCreator->m_splatScale = scale;
}

float PlayerClone::GetPaintAreaScale() const { return m_splatCreator ? m_splatCreator->m_splatScale : 1; }

}  // namespace smudgery
