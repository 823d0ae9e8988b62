#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace smudgery {

class Animator;
class Player;

/// A pooled cloud that infects the enemies inside it.
class VirusArea : public Component {
public:
    static void Describe(Schema<VirusArea>& schema);

    void Setup(int team, int playerId, float duration, float size);

private:
    void OnFrame() override;
    void OnTriggerBegin(Collider& other) override { Infect(other); }
    void OnTriggerStay(Collider& other) override { Infect(other); }
    void Infect(const Collider& other) const;

    float m_virusEffectDuration = 5;
    /// A team past the end of the list takes the first. Whichever shows is tinted for the team.
    std::vector<Ref<Animator>> m_virusParticlesPerTeam;

    float m_timer = 0;
    int m_teamId = 0;
    Ref<Player> m_playerOrigin;
    Ref<Animator> m_currentVirus;
    bool m_playing = false;
};

}  // namespace smudgery
