/*
 * Fills one leaderboard row from a place, a name and a trophy count. SetUp and SetUpPlayer both
 * end in Show, which switches between two pairs of position and name texts and writes to the pair
 * it made active. The trophy text is shared by both kinds of row.
 */
#include "frontend/road/leaderboard/ScreenLeaderboardEntry.h"

#include "engine/assets/Schema.h"
#include "engine/ui/Text.h"

namespace smudgery {

static const Registration<ScreenLeaderboardEntry> registration;

void ScreenLeaderboardEntry::Describe(Schema<ScreenLeaderboardEntry>& schema) {
    schema.Field("m_textPosition", &ScreenLeaderboardEntry::m_textPosition)
        .Field("m_textName", &ScreenLeaderboardEntry::m_textName)
        .Field("m_playerTextPosition", &ScreenLeaderboardEntry::m_playerTextPosition)
        .Field("m_playerTextName", &ScreenLeaderboardEntry::m_playerTextName)
        .Field("m_textTrophies", &ScreenLeaderboardEntry::m_textTrophies)
        .Field("m_playerHighlight", &ScreenLeaderboardEntry::m_playerHighlight)
        .Field("m_medals", &ScreenLeaderboardEntry::m_medals);
}

void ScreenLeaderboardEntry::Show(bool isPlayer, int index, const std::string& name, int trophies) {
    for (const Ref<Text>& text : {m_textPosition, m_textName}) text->Object().SetActive(!isPlayer);
    for (const Ref<Text>& text : {m_playerTextPosition, m_playerTextName}) text->Object().SetActive(isPlayer);
    m_playerHighlight->SetActive(isPlayer);
    // Activates the medal whose position in the list equals the place: place 0 gets the first one.
    // A place of -1, or one past the last medal, turns them all off.
    for (int place = 0; const Ref<SceneObject>& medal : m_medals) medal->SetActive(place++ == index);

    (isPlayer ? m_playerTextPosition : m_textPosition)->SetText(index < 0 ? "-" : std::to_string(index + 1));
    (isPlayer ? m_playerTextName : m_textName)->SetText(name);
    m_textTrophies->SetText(std::to_string(trophies));
}

}  // namespace smudgery
