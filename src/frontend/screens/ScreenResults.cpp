/*
 * Shows how two teams shared the ground, or the towers they hold in tic-tac-toe, with the verdict,
 * the figures and the MVP. SetUp hides the outcome, seats the figures and reckons the trophies,
 * then branches. Shares go through the base class's growth phases, while tic-tac-toe has no bars
 * and finishes at once. ShowShare writes the percentage and stores the share, from which
 * OnLateFrame sizes the bar. Figures are indexed by participant: the human at 0, then its friends,
 * then the enemies; m_mvp uses the same order.
 */
#include "frontend/screens/ScreenResults.h"

#include "characters/Player.h"
#include "engine/assets/Schema.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/DisplayMath.h"
#include "frontend/TeamColors.h"
#include "match/GameManager.h"

namespace smudgery {

static const Registration<ScreenResults> registration;

/// What a team would earn with all of the painted ground.
static constexpr float kTrophiesForAll = 10;

/// What a team earns: its share of the ground, or its towers in tic-tac-toe.
static int TrophiesOfTeam(int team) {
    const GameManager& match = *GameManager::instance;
    const std::vector<float>& scores = match.m_scores;
    if (match.m_gamemode == GameMode::TIC_TAC_TOE) return TruncateToInt(scores.at(team));
    // Each team is truncated by itself, so the two may add up to less than the whole. Scores of 30
    // and 18 are shares of 0.625 and 0.375, and earn 6 and 3.
    return TruncateToInt(ShareOf(scores.at(team), scores.at(0) + scores.at(1)) * kTrophiesForAll);
}
/// Without bars, the figures move down into their place.
static constexpr float kFigureHeightWithoutBars = -80;

void ScreenResults::Describe(Schema<ScreenResults>& schema) {
    schema.Base<ResultsScreen>()
        .Field("m_victory", &ScreenResults::m_victory)
        .Field("m_defeat", &ScreenResults::m_defeat)
        .Field("m_draw", &ScreenResults::m_draw)
        .Field("m_backScoreBar", &ScreenResults::m_backScoreBar)
        .Field("m_team1Score", &ScreenResults::m_team1Score)
        .Field("m_team1ScoreBarRect", &ScreenResults::m_team1ScoreBarRect)
        .Field("m_team1Trophy", &ScreenResults::m_team1Trophy)
        .Field("m_team1TrophieBack", &ScreenResults::m_team1TrophieBack)
        .Field("m_team2Score", &ScreenResults::m_team2Score)
        .Field("m_team2ScoreBarRect", &ScreenResults::m_team2ScoreBarRect)
        .Field("m_team2Trophy", &ScreenResults::m_team2Trophy)
        .Field("m_team2TrophieBack", &ScreenResults::m_team2TrophieBack)
        .Field("m_players", &ScreenResults::m_players)
        .Field("m_mvpPlayerProbability", &ScreenResults::m_mvpPlayerProbability)
        .Field("m_mvpTrophies", &ScreenResults::m_mvpTrophies)
        .Field("m_vs", &ScreenResults::m_vs);
}

void ScreenResults::SetUp() {
    TintForTeams();
    // The hiding has to come before the branch below, since tic-tac-toe shows the outcome before
    // SetUp returns.
    ShowVerdict(false);
    ShowTrophyDisplays(false);
    SetUpFigures();
    // Both branches write the trophy labels, which need the reckoned number.
    Reckon();
    if (GameManager::instance->m_gamemode == GameMode::TIC_TAC_TOE) {
        SetUpTicTacToe();
    } else {
        SetUpShares();
    }
}

void ScreenResults::TintForTeams() {
    const Color own = UiColorOf(0);
    const Color rivals = UiColorOf(1);
    m_victory->SetColor(own);
    m_defeat->SetColor(rivals);
    m_draw->SetColor(own * 0.5f + rivals * 0.5f);
    m_team1ScoreBarRect->Get<Image>()->SetColor(own);
    m_team2ScoreBarRect->Get<Image>()->SetColor(rivals);
    m_team1TrophieBack->SetColor(own);
    m_team2TrophieBack->SetColor(rivals);
    TintVersusEmblem(*m_vs);
}

void ScreenResults::SetUpFigures() {
    const std::vector<Ref<Player>> participants = GameManager::instance->Participants();
    m_figures = TeamPlayer::Seat(m_players, participants);
    for (size_t i = 0; i < participants.size(); ++i) {
        // A participant without a slot has an empty entry, which keeps the later indices in step
        // with the participants.
        if (m_figures[i]) m_figures[i]->Portray(*participants[i]);
    }
}

void ScreenResults::SetUpMvp() {
    const GameManager& match = *GameManager::instance;
    const int friends = static_cast<int>(match.m_friends.size());
    const int enemies = static_cast<int>(match.m_enemies.size());
    // A draw favours the human's team if its score is higher; with equal scores the MVP is a
    // rival.
    const bool favoured = m_gameResult == GameResult::WIN ||
                          (m_gameResult == GameResult::DRAW && match.m_scores.at(0) > match.m_scores.at(1));
    if (!favoured) {
        // Skips the human and the friends. With two friends and three enemies, the friends are 1
        // and 2 and the enemies 3 to 5.
        m_mvp = 1 + friends + Random::Range(0, enemies);
    } else if (friends > 0 && Random::Value() >= m_mvpPlayerProbability) {
        m_mvp = 1 + Random::Range(0, friends);
    } else {
        m_mvp = 0;
    }
}

int ScreenResults::ReckonTrophies() {
    // Drawn along with the trophies because Reckon runs this once, and EarnedTrophies adds the
    // bonus when the MVP is the human.
    SetUpMvp();
    return TrophiesOfTeam(0);
}

void ScreenResults::SetUpTicTacToe() {
    m_backScoreBar->Object().SetActive(false);
    SetUpTrophies();
    for (const Ref<TeamPlayer>& slot : m_players) slot->ModifyYPosition(kFigureHeightWithoutBars);
    // The base class plays this after the first growth, a phase that is skipped here.
    PlayResultMusic();
    Finish();
}

void ScreenResults::SetUpShares() {
    const std::vector<float>& scores = GameManager::instance->m_scores;
    const float total = scores.at(0) + scores.at(1);
    const float own = ShareOf(scores[0], total);
    const float rivals = ShareOf(scores[1], total);
    // Shares of 0.625 and 0.375 give a common growth of 0.375 and a lead of 0.25, so the leader's
    // bar ends at 0.625. With equal shares the lead is 0 and the final growth changes nothing.
    m_growScore = std::min(own, rivals);
    m_finalScore = std::abs(own - rivals);
    m_leader = own >= rivals ? 0 : 1;
    // Puts both labels and bars at zero, so that no authored text shows before the first frame of
    // growth.
    ShowGrowth(0);
    SetUpTrophies();
    RecordBestScore(own);
    StartGrowing();
}

void ScreenResults::SetUpTrophies() {
    m_team1Trophy->SetText(TrophiesText(m_trophies));
    m_team2Trophy->SetText(TrophiesText(TrophiesOfTeam(1)));
}

void ScreenResults::ShowGrowth(float progress) {
    ShowShare(0, m_growScore * progress);
    ShowShare(1, m_growScore * progress);
}

void ScreenResults::ShowFinalGrowth(float progress) { ShowShare(m_leader, m_growScore + m_finalScore * progress); }

void ScreenResults::ShowShare(int team, float share) {
    (team == 0 ? m_team1Score : m_team2Score)->SetText(PercentText(share));
    // Kept so that OnLateFrame can size the bar again after the growth is over.
    m_shownShares.at(team) = share;
}

void ScreenResults::OnLateFrame() {
    // Read anew each time, because a width kept from SetUp would be wrong after a turn of the
    // device. At a width of 400, a share of 0.375 makes a bar of 150.
    const float fullWidth = m_backScoreBar->rectTransform()->width();
    m_team1ScoreBarRect->SetWidth(fullWidth * m_shownShares[0]);
    m_team2ScoreBarRect->SetWidth(fullWidth * m_shownShares[1]);
}

/// The ribbon that the verdict's word lies on would show empty while the bars grow.
void ScreenResults::ShowVerdict(bool show) { m_victory->Object().Parent()->SetActive(show); }

void ScreenResults::ShowTrophyDisplays(bool show) {
    m_team1TrophieBack->Object().Parent()->SetActive(show);
    m_team2TrophieBack->Object().Parent()->SetActive(show);
}

// The human sits at 0, ahead of the friends, hence <=: with two friends, 0, 1 and 2 are its own
// side.
bool ScreenResults::IsOwnFigure(size_t index) { return index <= GameManager::instance->m_friends.size(); }

void ScreenResults::ShowOutcome() {
    const bool won = m_gameResult == GameResult::WIN;
    // Not the opposite of won: in a draw both are false, so both teams' figures play the losing
    // animation below.
    const bool lost = m_gameResult == GameResult::LOSE;
    ShowVerdict(true);
    Flourish(*(won ? m_victory : lost ? m_defeat : m_draw));

    const bool rewarded = !GameManager::instance->m_isTutorialScene;
    ShowTrophyDisplays(rewarded);
    for (int i = 0; i < std::ssize(m_figures); ++i) {
        const Ref<TeamPlayer> figure = m_figures[i];
        if (!figure) continue;
        (IsOwnFigure(i) ? won : lost) ? figure->PlayWinAnimation() : figure->PlayLoseAnimation();
        // An MVP without a figure gets no mark here, but the human's bonus counts in
        // EarnedTrophies all the same.
        if (rewarded && i == m_mvp) {
            figure->SetMvp(true);
            figure->SetMvpTrophies(m_mvpTrophies);
        }
    }
    AddTrophies();  // Now that they show.
}

Text& ScreenResults::TrophyLabel() const { return *m_team1Trophy; }

void ScreenResults::CelebrateDoubling(int multiplier) {
    // The claim's handler compares EarnedTrophies before and after this call, so the bonus must be
    // multiplied here. It is multiplied whoever the MVP is, but counts for the profile just when
    // that is the human.
    m_mvpTrophies *= multiplier;
    for (int i = 0; i < std::ssize(m_figures); ++i) {
        if (!m_figures[i]) continue;
        if (i == m_mvp) m_figures[i]->SetMvpTrophies(m_mvpTrophies);
        if (IsOwnFigure(i)) m_figures[i]->PlayWinAnimation();
    }
}

}  // namespace smudgery
