/*
 * Shows the human's rank, trophies and share of the ground one after the other. SetUp hides the
 * parts, works out the numbers and starts three routines, which wait side by side from the same
 * moment. The last one starts the base class's growth, which draws the bar through ShowGrowth. The
 * final growth and the outcome have nothing to draw here, so after them just the buttons appear.
 */
#include "frontend/screens/ScreenResultsBattleRoyale.h"

#include "characters/Player.h"
#include "engine/assets/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/TeamColors.h"
#include "frontend/hud/BattleRoyaleLeaderboard.h"
#include "frontend/screens/TeamPlayer.h"
#include "match/GameManager.h"
#include "match/modes/BattleRoyaleController.h"

namespace smudgery {

static const Registration<ScreenResultsBattleRoyale> registration;

/// The percentage ends where the bar does, but needs this much room.
static constexpr float kLeastTextOffset = 270;

void ScreenResultsBattleRoyale::Describe(Schema<ScreenResultsBattleRoyale>& schema) {
    using Self = ScreenResultsBattleRoyale;
    schema.Base<ResultsScreen>()
        .Field("m_rankText", &Self::m_rankText)
        .Field("m_rankPosText", &Self::m_rankPosText)
        .Field("m_rankFirstText", &Self::m_rankFirstText)
        .Field("m_rankOtherText", &Self::m_rankOtherText)
        .Field("m_scoreText", &Self::m_scoreText)
        .Field("m_scoreBar", &Self::m_scoreBar)
        .Field("m_scoreBarContainer", &Self::m_scoreBarContainer)
        .Field("m_trophieText", &Self::m_trophieText)
        .Field("m_trophieBack", &Self::m_trophieBack)
        .Field("m_trophieContainer", &Self::m_trophieContainer)
        .Field("m_resultsPlayer", &Self::m_resultsPlayer)
        .Field("m_leaderboard", &Self::m_leaderboard)
        .Field("m_rankToTrophies", &Self::m_rankToTrophies)
        .Field("m_firstStep", &Self::m_firstStep)
        .Field("m_secondStep", &Self::m_secondStep)
        .Field("m_thirdStep", &Self::m_thirdStep);
}

void ScreenResultsBattleRoyale::SetUp() {
    m_scoreBar->SetColor(UiColorOf(0));
    m_trophieBack->SetColor(UiColorOf(0));
    for (const auto& part :
         {m_trophieContainer, m_rankFirstText, m_rankOtherText, m_scoreBarContainer, m_resultsPlayer}) {
        part->SetActive(false);
    }
    // Comes before the routines, which show the rank, the trophies and the share that it works
    // out.
    SetUpScores();
    StartRoutine(ShowRankLater());
    StartRoutine(ShowTrophiesLater());
    StartRoutine(ShowBarLater());
}

void ScreenResultsBattleRoyale::SetUpScores() {
    const GameManager& match = *GameManager::instance;
    // Sets both the rank and m_trophies, which the label below reads.
    Reckon();
    m_playerScore = m_leaderboard->ShareOfGround(*match.m_player);
    // At 0 this sets the bar and its label and returns before the figure's animation, as the
    // figure is still hidden.
    ShowGrowth(0);
    m_trophieText->SetText(TrophiesText(m_trophies));
    RecordBestScore(m_playerScore);
}

int ScreenResultsBattleRoyale::ReckonTrophies() {
    m_playerRank = GameManager::instance->battleRoyaleController()->playerFinalRank();
    // Ranks count from 0, so a table of ten covers 0 to 9, and rank 10 earns 0.
    return m_playerRank < std::ssize(m_rankToTrophies) ? m_rankToTrophies.at(m_playerRank) : 0;
}

Routine ScreenResultsBattleRoyale::ShowRankLater() {
    co_await Seconds{m_firstStep};
    // The layout follows the match's result, not m_playerRank.
    if (m_gameResult == GameResult::WIN) {
        m_rankFirstText->SetActive(true);
    } else {
        m_rankOtherText->SetActive(true);
        // The rank is shown counting from 1: rank 1 reads "2" with "nd", rank 2 "3" with "rd",
        // rank 3 "4" with "th".
        m_rankText->SetText(std::to_string(m_playerRank + 1));
        m_rankPosText->SetText(m_playerRank == 1 ? "nd" : m_playerRank == 2 ? "rd" : "th");
        Flourish(*m_rankText);
    }
    m_resultsPlayer->SetActive(true);
    Figure().Portray(*GameManager::instance->m_player);
}

Routine ScreenResultsBattleRoyale::ShowTrophiesLater() {
    co_await Seconds{m_secondStep};
    m_trophieContainer->SetActive(!GameManager::instance->m_isTutorialScene);
    // Quitting before this step loses nothing, since OnQuit adds the trophies that SetUpScores
    // reckoned.
    AddTrophies();  // Now that they show.
}

Routine ScreenResultsBattleRoyale::ShowBarLater() {
    co_await Seconds{m_thirdStep};
    m_scoreBarContainer->SetActive(true);
    StartGrowing();
}

void ScreenResultsBattleRoyale::ShowGrowth(float progress) {
    const float share = m_playerScore * progress;
    m_scoreBar->SetFillAmount(share);
    m_scoreText->SetText(PercentText(share));
    RectTransform& label = *m_scoreText->rectTransform();
    const float barEnd = share * m_scoreBar->rectTransform()->width();
    // On a bar 1000 wide, a share of 0.5 puts the label at 500, while 0.2 would give 200 and is
    // held at 270. The height stays as authored.
    label.SetAnchoredPosition({std::max(barEnd, kLeastTextOffset), label.anchoredPosition().y});

    // Progress reaches 1 in one frame, since the base class then leaves GROWING, so the animation
    // starts once. ShowRankLater must have shown the figure by then; keep that in mind when
    // changing the steps.
    if (progress < 1) return;
    // Ranks 0 to 4, the first five places, cheer.
    m_playerRank < kGoodRanks ? Figure().PlayWinAnimation() : Figure().PlayLoseAnimation();
}

Text& ScreenResultsBattleRoyale::TrophyLabel() const { return *m_trophieText; }

// There is no MVP bonus here: the handler has multiplied m_trophies already, so the multiplier
// isn't needed.
void ScreenResultsBattleRoyale::CelebrateDoubling(int) { Figure().PlayWinAnimation(); }

// Dereferenced without a test, so m_resultsPlayer has to carry a TeamPlayer.
TeamPlayer& ScreenResultsBattleRoyale::Figure() const { return *m_resultsPlayer->Get<TeamPlayer>(); }

}  // namespace smudgery
