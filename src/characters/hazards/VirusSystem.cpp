/*
 * Keeps the list of infected characters in step with the effects on them: RegisterPlayer adds an
 * entry and its effect together, UnregisterPlayer takes both away. OnFrame counts the entries down
 * and ends those that run out. PassOnContact moves an infection from one character to another and
 * records the pair in m_infections, which bars the two from passing it on again. Clouds are taken
 * from a pool that is set up in the first frame.
 */
#include "characters/hazards/VirusSystem.h"

#include "arena/GrassBrushes.h"
#include "characters/Player.h"
#include "characters/hazards/VirusArea.h"
#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "foundation/PoolManager.h"

namespace smudgery {

namespace {

constexpr int kPoolSize = 3;

}  // namespace

static const Registration<VirusSystem> registration;

void VirusSystem::Describe(Schema<VirusSystem>& schema) {
    schema.Field("m_speedUp", &VirusSystem::m_speedUp).Field("m_virusArea", &VirusSystem::m_virusArea);
}

void VirusSystem::OnFirstFrame() { m_virusAreaPool = PoolManager::instance->GetPool(m_virusArea, kPoolSize); }

void VirusSystem::OnFrame() {
    // Goes from the back, since UnregisterPlayer erases entry i and shifts just those behind it,
    // which have been counted down already. Going forwards would skip one after each removal.
    for (size_t i = m_players.size(); i-- > 0;) {
        m_players[i].duration -= Time::Delta();
        if (m_players[i].duration <= 0) UnregisterPlayer(*m_players[i].player);
    }
}

size_t VirusSystem::IndexOf(const Player& player) const {
    const auto entry =
        std::ranges::find_if(m_players, [&](const Infected& infected) { return infected.player == &player; });
    // A character that is not in the list gives the list's size, which IsPlayerInfected tests for.
    return static_cast<size_t>(entry - m_players.begin());
}

bool VirusSystem::IsPlayerInfected(const Player& player) const { return IndexOf(player) < m_players.size(); }

float VirusSystem::GetRemainingDuration(const Player& player) const {
    return IsPlayerInfected(player) ? m_players[IndexOf(player)].duration : 0;
}

void VirusSystem::RegisterPlayer(Player& player, float duration, Ref<Player> source, int team) {
    if (IsPlayerInfected(player)) {
        float& remaining = m_players[IndexOf(player)].duration;
        // A new infection can lengthen the old one but not shorten it: with 2 seconds left, 5
        // gives 5 and 1 leaves 2. The team and source of the first one stay.
        remaining = std::max(remaining, duration);
        return;
    }
    if (team == kNoTeam) team = TeamServed(player, source.Get());
    m_players.push_back({player, duration, team});
    ApplyEffect(player, source, team);
}

// Decides whom an infected character paints for. A source from another team gets the paint itself.
// A source from the same team passes on the team it serves: if a member of team 0 is infected for
// team 1, the team-mate it infects paints for team 1 too.
int VirusSystem::TeamServed(const Player& player, const Player* source) const {
    if (!source) return player.OpposingTeam();
    if (source->TeamId() != player.TeamId()) return source->TeamId();
    return IsPlayerInfected(*source) ? m_players[IndexOf(*source)].team : player.OpposingTeam();
}

void VirusSystem::UnregisterPlayer(Player& player) {
    if (!IsPlayerInfected(player)) return;
    RemoveEffect(player);
    m_players.erase(m_players.begin() + static_cast<std::ptrdiff_t>(IndexOf(player)));
}

// RemoveEffect has to undo each step here, and with the same m_speedUp, or a cured character would
// keep part of the effect.
void VirusSystem::ApplyEffect(Player& player, Ref<Player> source, int team) const {
    player.m_alwaysMoving = true;
    player.AddSpeedUp(m_speedUp);
    player.StartVirusEffect(team);
    if (const Ref<GrassTilePainter> brush = player.grassPainter()) {
        brush->SetTeamId(team);
        brush->m_virusPlayer = source;
    }
}

void VirusSystem::RemoveEffect(Player& player) const {
    player.m_alwaysMoving = false;
    player.RemoveSpeedUp(m_speedUp);
    player.StopVirusEffect();
    if (const Ref<GrassTilePainter> brush = player.grassPainter()) {
        brush->SetTeamId(player.TeamId());
        brush->m_virusPlayer = nullptr;
    }
}

// Just the times change places; each character goes on serving the team it was infected for.
void VirusSystem::SwapDurations(const Player& a, const Player& b) {
    if (IsPlayerInfected(a) && IsPlayerInfected(b))
        std::swap(m_players[IndexOf(a)].duration, m_players[IndexOf(b)].duration);
}

void VirusSystem::PassOnContact(Player& carrier, Player& other) {
    if (!IsPlayerInfected(carrier) || !other.CanBeInfected() || !CanInfect(carrier, other)) return;
    if (IsPlayerInfected(other)) {
        SwapDurations(carrier, other);
    } else {
        // Time and team are read first, because both may come from the carrier's entry, which
        // UnregisterPlayer erases. Afterwards the time would read 0. A carrier with 3 seconds left
        // is cured, and the other gets those 3 seconds.
        const float remaining = GetRemainingDuration(carrier);
        const int team = TeamServed(other, &carrier);
        UnregisterPlayer(carrier);
        RegisterPlayer(other, remaining, carrier, team);
    }
    // Without this record the infection would jump back at the next contact between the two.
    AddInfection(carrier, other);
}

void VirusSystem::AddInfection(Player& a, Player& b) { m_infections.push_back({a, b}); }

bool VirusSystem::CanInfect(const Player& a, const Player& b) const {
    return std::ranges::none_of(m_infections, [&](const Pair& pair) {
        // The order within a pair does not matter, so passing it from a to b also bars the way
        // from b to a.
        return (pair.player1 == &a && pair.player2 == &b) || (pair.player1 == &b && pair.player2 == &a);
    });
}

void VirusSystem::GenerateVirusArea(const Vec3& position, int team, int playerId, float duration, float size) {
    const Ref<SceneObject> cloud = TakeFrom(m_virusAreaPool);
    // When the pool hands out nothing, the request is dropped and no cloud appears.
    if (!cloud) return;
    cloud->SetPosition(position);
    cloud->Get<VirusArea>()->Setup(team, playerId, duration, size);
}

}  // namespace smudgery
