#pragma once

#include <vector>

#include "frontend/screens/ResultsScreen.h"

namespace smudgery {

class BattleRoyaleLeaderboard;
class Image;
class TeamPlayer;

/// The results of a battle royale: the human's rank, its share of the ground and the rank's trophies.
class ScreenResultsBattleRoyale : public ResultsScreen {
public:
    /// So many of the first ranks are a reason to cheer, and earn the double-trophy offer.
    static constexpr int kGoodRanks = 5;

    static void Describe(Schema<ScreenResultsBattleRoyale>& schema);

private:
    void SetUp() override;
    int ReckonTrophies() override;
    void ShowGrowth(float progress) override;
    Text& TrophyLabel() const override;
    void CelebrateDoubling(int multiplier) override;

    void SetUpScores();
    Routine ShowRankLater();
    Routine ShowTrophiesLater();
    Routine ShowBarLater();
    TeamPlayer& Figure() const;

    Ref<Text> m_rankText;
    /// The rank's suffix.
    Ref<Text> m_rankPosText;
    // The layouts for the winner and for everyone else.
    Ref<SceneObject> m_rankFirstText;
    Ref<SceneObject> m_rankOtherText;
    Ref<Text> m_scoreText;
    Ref<Image> m_scoreBar;
    Ref<SceneObject> m_scoreBarContainer;
    Ref<Text> m_trophieText;
    Ref<Image> m_trophieBack;
    Ref<SceneObject> m_trophieContainer;
    Ref<SceneObject> m_resultsPlayer;
    /// The share is the one that the HUD's board showed.
    Ref<BattleRoyaleLeaderboard> m_leaderboard;

    /// By rank, the winner's first. A rank past the end earns none.
    std::vector<int> m_rankToTrophies = std::vector<int>(10);
    // When the rank, the trophies and the bar appear.
    float m_firstStep = 0.1f;
    float m_secondStep = 0.2f;
    float m_thirdStep = 0.3f;

    /// 0 is the winner.
    int m_playerRank = 0;
    float m_playerScore = 0;
};

}  // namespace smudgery
