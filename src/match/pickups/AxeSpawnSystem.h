#pragma once

#include "match/pickups/SpawnSystem.h"

namespace smudgery {

/// Places axes once a totem stands, on the side of the team that is behind.
class AxeSpawnSystem : public SpawnSystem {
public:
    static void Describe(Schema<AxeSpawnSystem>& schema);

    void ForceSpawnItem(const Vec3& position) { SpawnAt(position); }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    bool TrySpawn() override;

    const Points& PointsOfTrailingTeam() const;

    /// Team 0's side.
    Points m_greenTeamSpawnPoints;
    Points m_redTeamSpawnPoints;
    Points m_allSpawnPoints;
    int m_maxItems = 0;
};

/// Gives the axe item to a character that has room for it.
class ItemAxe : public Component {
    void OnTriggerBegin(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
};

}  // namespace smudgery
