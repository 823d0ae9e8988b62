#pragma once

#include "characters/PlayerStats.h"
#include "engine/scene/Component.h"

namespace smudgery {

/// Gives the character on its object authored statistics.
class PlayerStatsSetter : public Component {
public:
    static void Describe(Schema<PlayerStatsSetter>& schema);

    PlayerStats m_stats;

private:
    void OnFirstFrame() override;
};

/// Gives the character on its object one of the match's archetypes, by name.
class PlayerArchetipeSetter : public Component {
public:
    static void Describe(Schema<PlayerArchetipeSetter>& schema);

    std::string m_archtipe = "Shooter";

private:
    void OnFirstFrame() override { StartRoutine(ApplyNextFrame()); }
    Routine ApplyNextFrame();
};

}  // namespace smudgery
