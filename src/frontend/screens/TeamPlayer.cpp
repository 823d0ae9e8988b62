/*
 * Puts the participants of a match into figures on screen and dresses each figure by name,
 * archetype and team. Seat shares out the slots and tints them; Portray fills in one character's
 * details. Colours come from the running match, so Seat and SetTeam need GameManager's instance.
 * The animations go through Trigger to the animator of the render set.
 */
#include "frontend/screens/TeamPlayer.h"

#include "characters/Player.h"
#include "characters/PlayerRenderSet.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Schema.h"
#include "engine/ui/Text.h"
#include "frontend/TeamColors.h"
#include "frontend/hud/PlayerIngameUI.h"
#include "match/GameManager.h"
#include "profile/colors/ColorScheme.h"

namespace smudgery {

static const Registration<TeamPlayer> registration;

void TeamPlayer::Describe(Schema<TeamPlayer>& schema) {
    schema.Field("m_textName", &TeamPlayer::m_textName)
        .Field("m_mvp", &TeamPlayer::m_mvp)
        .Field("m_textMvpTrophies", &TeamPlayer::m_textMvpTrophies)
        .Field("m_renderSet", &TeamPlayer::m_renderSet)
        .Field("m_root", &TeamPlayer::m_root);
}

TeamPlayer::List TeamPlayer::Seat(const List& slots, const std::vector<Ref<Player>>& participants) {
    const GameManager& match = *GameManager::instance;
    const bool inTeams = match.m_gamemode != GameMode::BATTLE_ROYALE;
    // Six slots in a team match give 0 to 2 to the human's team and 3 to 5 to the rivals. In a
    // battle royale the first range covers them all, and nobody counts as a rival.
    const size_t rivalsStart = inTeams ? slots.size() / 2 : slots.size();
    size_t nextOwn = 0;
    size_t nextRival = rivalsStart;

    List seated;
    for (const Ref<Player>& player : participants) {
        const bool rival = inTeams && player->TeamId() != match.m_player->TeamId();
        const size_t slot = rival ? nextRival++ : nextOwn++;
        // A counter may run past its range, and the participant then gets null instead of a slot
        // of the other side. With six slots, a fourth team-mate draws 3, which isn't below
        // rivalsStart. The null still goes in, to keep the answer parallel to the participants.
        seated.push_back(slot < (rival ? slots.size() : rivalsStart) ? slots[slot] : nullptr);
        if (seated.back()) seated.back()->SetTeam(player->TeamId());
    }
    // Also turns on the slots in use, which an earlier seating may have hidden.
    for (const Ref<TeamPlayer>& slot : slots) slot->Object().SetActive(std::ranges::count(seated, slot) > 0);
    return seated;
}

void TeamPlayer::OnCreate() {
    SetMvp(false);
    m_textName->SetText("");
}

void TeamPlayer::Portray(const Player& player) {
    SetName(PlayerIngameUI::NameOf(player), player.TeamId());
    SetArchetypeOf(player);
    SetTeam(player.TeamId());
}

void TeamPlayer::SetName(const std::string& name, int team) {
    m_textName->SetText(name);
    m_textName->SetColor(UiColorOf(team));
}

void TeamPlayer::SetTeam(int teamid) { GameManager::instance->GetTeamColorScheme(teamid).Tint(Object()); }

void TeamPlayer::SetArchetype(const std::string& arch) { m_renderSet->SetView(arch); }

void TeamPlayer::SetArchetypeOf(const Player& player) {
    // A player without stats leaves the figure's present view as it is.
    if (const PlayerStats* stats = player.Stats()) SetArchetype(stats->name);
}

void TeamPlayer::SetMvpTrophies(int trophies) {
    m_textMvpTrophies->SetText("+" + std::to_string(trophies) + "  MVP");
    m_textMvpTrophies->Get<Animation>()->Play();
}

void TeamPlayer::Trigger(std::string_view name) {
    // The render set may have no animator, and the trigger is then dropped.
    if (const Ref<Animator> animator = m_renderSet->animator()) animator->SetTrigger(name);
}

// Moves the inner root, not the component's own object, and keeps its x and z.
void TeamPlayer::ModifyYPosition(float y) { m_root->SetLocalPosition(WithY(m_root->LocalPosition(), y)); }

}  // namespace smudgery
