/*
 * Builds a ranked list from the player and a set of generated rivals, and shows a separate player
 * row whenever the one in the list is not fully in view. The first frame does the work in order:
 * make rivals if the profile has none, rank, create the rows, fill the pinned row, then start the
 * visibility routine. Rank's result links these steps: it picks the highlighted row, and -1 means
 * that no such row exists.
 */
#include "frontend/road/leaderboard/ScreenLeaderboard.h"

#include "engine/assets/Schema.h"
#include "engine/math/Random.h"
#include "engine/ui/RectTransform.h"
#include "frontend/road/leaderboard/ScreenLeaderboardEntry.h"
#include "profile/ProfileManager.h"

namespace smudgery {

static const Registration<ScreenLeaderboard> registration;

void ScreenLeaderboard::Describe(Schema<ScreenLeaderboard>& schema) {
    schema.Field("m_leaderboardSize", &ScreenLeaderboard::m_leaderboardSize)
        .Field("m_entriesPoolSize", &ScreenLeaderboard::m_entriesPoolSize)
        .Field("m_minTrophies", &ScreenLeaderboard::m_minTrophies)
        .Field("m_maxTrophies", &ScreenLeaderboard::m_maxTrophies)
        .Field("m_entryPrefab", &ScreenLeaderboard::m_entryPrefab)
        .Field("m_entriesContainer", &ScreenLeaderboard::m_entriesContainer)
        .Field("m_playerEntryUI", &ScreenLeaderboard::m_playerEntryUI)
        .Field("m_playerEntryUIC", &ScreenLeaderboard::m_playerEntryUIC)
        .Field("m_scrollRect", &ScreenLeaderboard::m_scrollRect);
    schema.Action("OnBackButtonPressed", &ScreenLeaderboard::OnBackButtonPressed);
}

// The routine ends whenever the other tab is shown.
void ScreenLeaderboard::OnEnable() {
    // Null until the first frame has created the rows, so OnFirstFrame starts the first run and
    // this restarts it on later enablings.
    if (m_playerRect) StartRoutine(CheckVisibility());
}

void ScreenLeaderboard::OnFirstFrame() {
    PlayerProfile& profile = ProfileManager::Profile();
    // Rivals are kept in the profile, so they are generated again only if that list is empty.
    if (profile.GetLeaderboardEntries().empty()) CreateLeaderboardFakePlayers();
    const int place = Rank({profile.m_name, profile.m_trophies});
    CreateRows(place);
    m_playerEntryUI->Get<ScreenLeaderboardEntry>()->SetUpPlayer(place, profile.m_name, profile.m_trophies);
    SetUpPlayer();
    if (m_playerRect) StartRoutine(CheckVisibility());
}

void ScreenLeaderboard::CreateLeaderboardFakePlayers() const {
    std::vector<LeaderboardEntry> rivals;
    for (int i = 0; i < m_entriesPoolSize; ++i) {
        const int trophies = Random::Range(m_minTrophies, m_maxTrophies + 1);
        rivals.push_back({ProfileManager::Instance().GetRandomName(), trophies});
    }
    ProfileManager::Profile().SetLeaderboardEntries(std::move(rivals));
}

int ScreenLeaderboard::Rank(const LeaderboardEntry& player) {
    std::vector<LeaderboardEntry>& rows = m_leaderboardEntries;
    rows = ProfileManager::Profile().GetLeaderboardEntries();
    std::ranges::stable_sort(rows, std::greater(), &LeaderboardEntry::m_trophies);
    // Finds the first row with fewer trophies, which puts the player behind any ties. For 900,
    // 700, 700, 500 and a player with 700, that is the row with 500, so the place is 3, shown as
    // 4.
    const auto beaten =
        std::ranges::upper_bound(rows, player.m_trophies, std::greater(), &LeaderboardEntry::m_trophies);
    const auto place = static_cast<int>(beaten - rows.begin());
    rows.insert(beaten, player);
    // Cuts the list after the player is inserted, so a player ranked past the end is cut too. The
    // minimum keeps a short list from being padded with blank entries.
    rows.resize(std::min(rows.size(), static_cast<size_t>(m_leaderboardSize)));
    return place < m_leaderboardSize ? place : -1;
}

void ScreenLeaderboard::CreateRows(int playerPlace) {
    for (int place = 0; const auto& [name, trophies] : m_leaderboardEntries) {
        const SceneObject& row = m_entryPrefab->Instantiate(m_entriesContainer);
        // A place of -1 matches no row, which leaves m_playerRect null.
        if (place == playerPlace) {
            row.Get<ScreenLeaderboardEntry>()->SetUpPlayer(place, name, trophies);
            m_playerRect = row.Child(0).Get<RectTransform>();
        } else {
            row.Get<ScreenLeaderboardEntry>()->SetUp(place, name, trophies);
        }
        ++place;
    }
}

bool ScreenLeaderboard::IsPlayerFullyVisible() const {
    // With no row in the list the player counts as out of view, so the pinned row is shown.
    if (!m_playerRect) return false;
    const Rect row = m_playerRect->ScreenRect();
    const Rect view = m_scrollRect->ScreenRect();
    // The comparison is strict on both axes: a row whose edge just touches the view's edge is not
    // fully visible.
    return glm::all(glm::greaterThan(row.Min(), view.Min())) && glm::all(glm::lessThan(row.Max(), view.Max()));
}

Routine ScreenLeaderboard::CheckVisibility() {
    for (;;) {
        // Checked again after every frame, since scrolling can move the row at any time.
        SetUpPlayer();
        co_await EndOfFrame{};
    }
}

}  // namespace smudgery
