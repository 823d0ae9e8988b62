#pragma once

#include <array>

#include "frontend/screens/ResultsScreen.h"
#include "frontend/screens/TeamPlayer.h"

namespace smudgery {

class Image;
class RectTransform;

/// The results of a match between two teams. Both bars grow to the smaller share, and then the leader's goes on.
class ScreenResults : public ResultsScreen {
public:
    static void Describe(Schema<ScreenResults>& schema);

private:
    /// Sizes the bars, whose room changes when the device is turned.
    void OnLateFrame() override;

    void SetUp() override;
    int ReckonTrophies() override;
    void ShowGrowth(float progress) override;
    void ShowFinalGrowth(float progress) override;
    void ShowOutcome() override;
    int EarnedTrophies() const override { return m_trophies + (m_mvp == 0 ? m_mvpTrophies : 0); }
    Text& TrophyLabel() const override;
    void CelebrateDoubling(int multiplier) override;

    void TintForTeams();
    void SetUpFigures();
    void SetUpTicTacToe();
    void SetUpShares();
    /// Each team's display shows what it earned.
    void SetUpTrophies();
    void SetUpMvp();
    void ShowShare(int team, float share);
    void ShowVerdict(bool show);
    void ShowTrophyDisplays(bool show);
    /// The human and its team-mates come first among the figures.
    static bool IsOwnFigure(size_t index);

    Ref<Text> m_victory;
    Ref<Text> m_defeat;
    Ref<Text> m_draw;
    Ref<Image> m_vs;
    /// As wide as a full bar.
    Ref<Image> m_backScoreBar;
    // "Team 1" is the human's. A trophy backdrop's parent is the whole display.
    Ref<Text> m_team1Score;
    Ref<RectTransform> m_team1ScoreBarRect;
    Ref<Text> m_team1Trophy;
    Ref<Image> m_team1TrophieBack;
    Ref<Text> m_team2Score;
    Ref<RectTransform> m_team2ScoreBarRect;
    Ref<Text> m_team2Trophy;
    Ref<Image> m_team2TrophieBack;

    /// The slots for the figures.
    TeamPlayer::List m_players;
    /// By participant.
    TeamPlayer::List m_figures;
    /// The human's chance to be the MVP when its team is favoured.
    float m_mvpPlayerProbability = 0.6f;
    int m_mvpTrophies = 1;
    /// An index into m_figures.
    int m_mvp = 0;

    /// The smaller share, and the leader's lead.
    float m_growScore = 0;
    float m_finalScore = 0;
    int m_leader = 0;
    std::array<float, 2> m_shownShares{};
};

}  // namespace smudgery
