/*
 * Keeps a model of the skill on a part of its owner and shows it while it belongs there. Each
 * change of state or of the saved mark asks BelongsInHand again.
 */
#include "characters/skills/HandItemSkill.h"

#include "characters/Player.h"
#include "engine/assets/Schema.h"

namespace smudgery {

void HandItemSkill::Describe(Schema<HandItemSkill>& schema) {
    schema.Base<Skill>().Field("m_handAnchor", &HandItemSkill::m_handAnchor);
}

void HandItemSkill::CreateHandObject(Ref<SceneObject> prefab) {
    m_handObject = InstantiateAndParent(prefab, m_handAnchor);
    if (!m_handObject) return;
    // The qualified call uses this class's rule even if a subclass overrides it; the override
    // counts from the next refresh.
    m_handObject->SetActive(HandItemSkill::BelongsInHand());
    m_player->AddToView(*m_handObject);
}

void HandItemSkill::OnDestroy() {
    if (m_handObject) m_handObject->Destroy();
}

void HandItemSkill::SwitchState(State newState) {
    // The base goes first, because the refresh reads the state that it sets.
    Skill::SwitchState(newState);
    RefreshHandObject();
}

void HandItemSkill::SetSaved(bool saved) {
    Skill::SetSaved(saved);
    RefreshHandObject();
}

void HandItemSkill::RefreshHandObject() {
    if (m_handObject) m_handObject->SetActive(BelongsInHand());
}

void HandItemSkill::RemoveHandObject() {
    if (m_handObject) m_handObject->SetActive(false);
}

}  // namespace smudgery
