#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/ClipPlayer.h"

namespace smudgery {

/// Goes from clip to clip as its parameters and its set's transitions say. Each clip is a state of that name; it
/// starts in the first whenever it is enabled.
class Animator : public ClipPlayer {
public:
    static void Describe(Schema<Animator>& schema);

    Animator() : ClipPlayer(true) {}

    /// Starts over with another set of states.
    void SetController(const AnimationSet* controller);

    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetFloat(std::string_view name, float value);
    /// Holds until the animator's next step, and is dropped there if no transition takes it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const;

    /// Empty without states.
    std::string_view StateName() const;
    bool IsInState(std::string_view name) const { return StateName() == name; }

    /// Whether setting a parameter that the controller lacks is worth a warning.
    bool logWarnings = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

    void Fire(const std::string& trigger) { SetTrigger(trigger); }
    void EnterFirstState();
    /// Takes the first transition that applies. True when it used up a trigger.
    bool TakeTransition();
    void DropTriggers();

    /// By parameter; a bool or a trigger is 0 or 1.
    std::vector<float> m_values;
};

}  // namespace smudgery
