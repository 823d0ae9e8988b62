/*
 * Moves between clips by testing the set's transitions against stored parameter values once per
 * step. Setters only record values; Animate() then takes transitions, drops leftover triggers and
 * advances the clip, in that order. Values are numbers indexed like the set's parameters, so
 * replacing the set clears them. Enabling starts from the first clip but keeps bools and floats.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSet.h"
#include "engine/core/Log.h"

namespace smudgery {
namespace {

const Registration<Animator> registration;

using Test = AnimationSet::Condition::Test;

bool IsTrigger(const AnimationSet& set, size_t parameter) {
    return set.parameters[parameter].kind == AnimationSet::ParameterKind::Trigger;
}

bool LeadsFrom(const AnimationSet::Transition& transition, const Clip* clip) {
    // A rule that leads to the running clip is ignored unless a trigger is behind it; otherwise a
    // bool that stays true would restart the clip every step.
    if (transition.to == clip && !transition.triggered) return false;
    return transition.from.empty() || std::ranges::find(transition.from, clip) != transition.from.end();
}

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
    schema.Base<ClipPlayer>().Field("logWarnings", &Animator::logWarnings).Action("SetTrigger", &Animator::Fire);
}

void Animator::SetController(const AnimationSet* controller) {
    UseAnimations(controller);
    m_values.clear();
    // When disabled, OnEnable() enters the first state later.
    if (IsActiveAndEnabled()) EnterFirstState();
}

void Animator::SetFloat(std::string_view name, float value) {
    const std::optional<size_t> parameter = Animations() ? Animations()->FindParameter(name) : std::nullopt;
    if (!parameter) {
        if (logWarnings) Log::Warning("the animator of '{}' has no parameter '{}'", Object().Path(), name);
        return;
    }
    // Values can be set before the first enabling, when the list is still empty. New entries are
    // 0, and the resize in EnterFirstState() keeps what was set.
    m_values.resize(Animations()->parameters.size());
    m_values[*parameter] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const std::optional<size_t> parameter = Animations() ? Animations()->FindParameter(name) : std::nullopt;
    return parameter && *parameter < m_values.size() ? m_values[*parameter] : 0;
}

std::string_view Animator::StateName() const { return CurrentClip() ? CurrentClip()->name : std::string_view(); }

void Animator::OnEnable() {
    ClipPlayer::OnEnable();
    EnterFirstState();
}

void Animator::OnDisable() { DropTriggers(); }

void Animator::Animate() {
    if (!CurrentClip()) return;
    // Each trigger gets its turn, so that two in one frame both count.
    while (TakeTransition()) {
    }
    // Follows the transitions, so a trigger that none of them took does not linger into a later
    // step.
    DropTriggers();
    // Read after the transitions, so the speed belongs to the clip now current. A speed parameter
    // that was never set is 0.
    AdvanceClip(CurrentClip()->speedBy.empty() ? 1 : GetFloat(CurrentClip()->speedBy));
}

void Animator::EnterFirstState() {
    if (!Animations()) return;
    m_values.resize(Animations()->parameters.size());
    StartClip(&Animations()->clips.front());
}

// Returns true only after resetting a trigger that was set, so the loop in Animate() uses up at
// least one per pass and must end. A transition without a trigger ends it too, so a step takes at
// most one of those.
bool Animator::TakeTransition() {
    const auto holds = [this](const AnimationSet::Condition& condition) {
        if (condition.test == Test::ClipEnded) return HasClipEnded();
        const float value = m_values[condition.parameter];
        return condition.test == Test::Above ? value > condition.threshold : value < condition.threshold;
    };
    // Order is priority: the first rule that holds and leads from the current clip wins.
    for (const AnimationSet::Transition& transition : Animations()->transitions) {
        if (!std::ranges::all_of(transition.conditions, holds)) continue;
        if (!LeadsFrom(transition, CurrentClip())) {
            // A rule from any state that still holds keeps its state against the rules after it.
            if (transition.from.empty()) return false;
            continue;
        }
        bool usedTrigger = false;
        for (const AnimationSet::Condition& condition : transition.conditions) {
            if (condition.test != Test::Above || !IsTrigger(*Animations(), condition.parameter)) continue;
            // Resets the trigger as it is used. With two fired in one frame, the first pass zeroes
            // one, and the next pass can still take the other from the new clip.
            usedTrigger |= std::exchange(m_values[condition.parameter], 0) != 0;
        }
        StartClip(transition.to, transition.fade);
        return usedTrigger;
    }
    return false;
}

void Animator::DropTriggers() {
    for (size_t parameter = 0; parameter < m_values.size(); ++parameter) {
        // m_values has entries only while there is a set, since SetController() clears it, so the
        // set can be dereferenced here.
        if (IsTrigger(*Animations(), parameter)) m_values[parameter] = 0;
    }
}

}  // namespace smudgery
