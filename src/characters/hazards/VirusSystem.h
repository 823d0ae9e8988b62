#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "match/TeamCompareFunctions.h"

namespace smudgery {

class Player;
class Pool;

/// The match's infected characters. They can't stop running, and what they paint counts for the team that infected
/// them.
class VirusSystem : public Component {
public:
    static inline Ref<VirusSystem> Instance;

    static void Describe(Schema<VirusSystem>& schema);

    /// An infection is never shortened. What the character paints counts for `team`, and `source` is credited with it.
    /// Without a team it counts for the source's team, or, with no source, for the other side of a two-team match.
    void RegisterPlayer(Player& player, float duration, Ref<Player> source, int team = kNoTeam);
    void UnregisterPlayer(Player& player);
    bool IsPlayerInfected(const Player& player) const;
    float GetRemainingDuration(const Player& player) const;
    void SwapDurations(const Player& a, const Player& b);

    /// Hands an infection over to the character touched, or trades durations with one that is infected too.
    void PassOnContact(Player& carrier, Player& other);
    // Both characters report the same contact, so a pair passes the virus only once in a frame.
    void AddInfection(Player& a, Player& b);
    bool CanInfect(const Player& a, const Player& b) const;

    void GenerateVirusArea(const Vec3& position, int team, int playerId, float duration, float size);

private:
    struct Infected {
        Ref<Player> player;
        float duration = 0;
        /// The team that its paint counts for.
        int team = kNoTeam;
    };
    struct Pair {
        Ref<Player> player1;
        Ref<Player> player2;
    };

    void OnCreate() override { Instance = *this; }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override { m_infections.clear(); }

    void ApplyEffect(Player& player, Ref<Player> source, int team) const;
    void RemoveEffect(Player& player) const;
    /// The team that `player` paints for once `source` has infected it. A team-mate passes on the team that it
    /// painted for itself, so an infection only ever works against the character that carries it.
    int TeamServed(const Player& player, const Player* source) const;
    /// The size of the list for a healthy character.
    size_t IndexOf(const Player& player) const;

    float m_speedUp = 2.5f;
    Ref<SceneObject> m_virusArea;

    std::vector<Infected> m_players;
    std::vector<Pair> m_infections;
    Pool* m_virusAreaPool = nullptr;
};

}  // namespace smudgery
