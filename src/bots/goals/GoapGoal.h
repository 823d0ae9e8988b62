#pragma once

#include "bots/planning/GoapWorld.h"
#include "engine/scene/Component.h"

namespace smudgery {

/// Something a bot wants to be true. When its plan is dropped it rests for a while, in real time.
class GoapGoal : public Component {
public:
    static void Describe(Schema<GoapGoal>& schema);

    /// Whether it is worth a search.
    virtual bool IsValid(const GoapWorld& /*current*/) const { return true; }

    void StartCooldown();
    bool IsInCooldown() const { return m_checkCooldown && GetTimeToFinishCooldown() > 0; }
    float GetTimeToFinishCooldown() const;

    /// Lower numbers are tried first; among equal ones the cheapest plan wins.
    int m_priority = 0;
    GoapWorld m_goapWorld;
    bool m_checkCooldown = true;
    float m_minCooldown = 5;
    float m_maxCooldown = 10;
    bool m_checkMaxTime = true;
    /// Seconds of game time for a whole plan.
    float m_maxAllowedTime = 20;

private:
    float m_cooldownTime = 0;
};

}  // namespace smudgery
