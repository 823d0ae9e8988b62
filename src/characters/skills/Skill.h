#pragma once

#include <string>

#include "characters/skills/SkillType.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace smudgery {

class ColorScheme;
class Player;

/// An archetype's skill or an item, on a child object of its owner. The owner only presses, previews and discards it;
/// it runs its own clock from ready through running to recharging.
///
/// An aim is given as (z, x), z first; (0, 0) is a press without aiming.
class Skill : public Component {
public:
    /// Ready, recharging, running.
    enum class State { DEACTIVATED, COOLDOWN, ACTIVATED };

    static void Describe(Schema<Skill>& schema);

    /// A new object without a parent, or null when its template is missing. Its `m_player` must be set before its
    /// first frame. A value that is no member gives the dash.
    static Ref<SceneObject> CreateSkill(SKILL_TYPE type);

    /// Runs the skill whatever its state.
    void Activate(float z, float x);
    /// Also restarts the owner's paint charge.
    void OnSkillPressed();
    void OnSkillPressed(float z, float x);
    void StartCooldown(float timer);
    void ResetTimers() { SwitchState(State::DEACTIVATED); }
    void ForceFinish();

    State state() const { return m_state; }
    bool isRunning() const { return m_state == State::ACTIVATED; }
    bool IsAvailable() const { return m_state == State::DEACTIVATED; }
    /// The share of the recharge still to go; 1 in any other state.
    float GetCooldownDelta() const;
    /// The share of the active phase that has passed; 1 in any other state.
    float GetActivatedDelta() const;
    const std::string& GetName() const { return m_name; }

    /// An inactive copy on the part of the owner's model that has this name, or else on the skill's own object; null
    /// for a template that failed to load.
    Ref<SceneObject> InstantiateAndParent(Ref<SceneObject> prefab, std::string_view anchor) const;

    /// Takes in the owner's boosts as they are now.
    virtual void ApplyBoost() {}
    virtual bool CanActivate() const { return IsAvailable(); }
    virtual void SwitchState(State newState);
    /// Whether a used item can be discarded.
    virtual bool HasFinished() const { return m_state == State::COOLDOWN; }
    virtual void SetSaved(bool saved) { m_saved = saved; }
    virtual void ShowInput(float /*z*/, float /*x*/) {}
    virtual void HideInput() {}
    /// Whether it lacks a part whose template failed to load, so that it can never be used.
    virtual bool IsUnusable() const { return false; }

    // Hints for the bots.
    /// How far the skill reaches at full aim.
    virtual float GetAIRange() const { return 1; }
    /// Whether the length of the aim scales that reach.
    virtual bool AIRangeRequiresAdjusment() const { return false; }
    virtual bool IsUsableAgainstTree() const { return true; }
    virtual bool StunsPlayers() const { return true; }

    std::string m_name = "SkillName";
    float m_duration = 1;
    float m_cooldown = 2;
    /// `m_cooldown` before any boost.
    float m_initialCooldown = 2;
    float m_stunSeconds = 2;
    int m_paintArea = 1;
    SKILL_CHARGE_MODE m_mode = SKILL_CHARGE_MODE::TIME;
    /// While it runs, mines that the owner touches go off at once and paint nothing.
    bool m_explodeItems = false;
    Ref<Player> m_player;
    // On the buttons when ready and when not, and in messages.
    Sprite m_sprite;
    Sprite m_spriteLoading;
    Sprite m_imageIcon;

protected:
    virtual void Execute(float /*z*/, float /*x*/) {}
    /// Undoes what Execute did, when the active phase ends or is cut short.
    virtual void Finish() {}
    void OnFirstFrame() override { m_initialCooldown = m_cooldown; }
    void OnFrame() override;

    const ColorScheme& OwnerColors() const;
    /// An inactive copy in the owner's colours; null for a template that failed to load, which was reported where it
    /// is named.
    Ref<SceneObject> InstantiateHidden(Ref<SceneObject> prefab, Ref<SceneObject> parent) const;
    /// How far a bot may count on its owner running while the skill lasts.
    float RunningReach() const;
    /// The owner's enemies at most that far from it, without the invincible ones.
    std::vector<Ref<Player>> ExposedEnemiesWithin(float distance) const;
    /// Stuns the enemy and shoves it away from the owner.
    void Strike(Player& enemy, float force) const;
    void PlaySound(const std::string& id) const;

    State m_state = State::COOLDOWN;
    float m_timer = 0;
    bool m_saved = false;
    /// Played at every use; empty for none.
    std::string m_useSound;
};

}  // namespace smudgery
