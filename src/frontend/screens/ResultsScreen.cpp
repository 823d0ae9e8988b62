/*
 * Drives a results screen through its phases and settles what the match earned. OnFirstFrame reads
 * the result and calls the subclass's SetUp, which leads to StartGrowing or straight to Finish.
 * While a phase runs, OnFrame turns the clock into progress for the subclass to draw, and
 * TellResultLater is the pause between the two growths. Adding, reporting and doubling trophies do
 * nothing until Reckon has run, and flags keep them from happening twice. The controls that leave
 * settle first; quitting adds the trophies without the report.
 */
#include "frontend/screens/ResultsScreen.h"

#include "engine/animation/Animation.h"
#include "engine/assets/Schema.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "foundation/text/StringUtils.h"
#include "frontend/screens/ScreenResultsButtons.h"
#include "match/GameManager.h"
#include "match/cameras/CameraManager.h"
#include "profile/ProfileManager.h"

namespace smudgery {

static constexpr float kTrophyCountSeconds = 1;

void ResultsScreen::Describe(Schema<ResultsScreen>& schema) {
    schema.Field("m_growTime", &ResultsScreen::m_growTime)
        .Field("m_stopTime", &ResultsScreen::m_stopTime)
        .Field("m_finalTime", &ResultsScreen::m_finalTime)
        .Field("m_buttons", &ResultsScreen::m_buttons)
        .Action("OnPlayButtonPressed", &ResultsScreen::OnPlayButtonPressed)
        .Action("OnMainMenuButtonPressed", &ResultsScreen::OnMainMenuButtonPressed)
        .Action("OnNextButtonPressed", &ResultsScreen::OnNextButtonPressed)
        .Action("OnDoubleTrophyButtonPressed", &ResultsScreen::OnDoubleTrophyButtonPressed);
}

std::string ResultsScreen::PercentText(float share) {
    // Rounds in tenths of a percent: a share of 0.3333 becomes 333, then 33.3.
    return StringUtils::FormatNumber(RoundToInt(share * 1000) / 10.0, 1) + "%";
}

void ResultsScreen::OnFirstFrame() {
    // Has to come before SetUp, which may draw the MVP or choose the music by the result.
    m_gameResult = GameManager::instance->gameResult();
    SetUp();
    CameraManager::instance->EnableLoadingCamera();
}

void ResultsScreen::OnFrame() {
    if (m_state == State::GROWING) {
        const float progress = Advance(m_growTime);
        ShowGrowth(progress);
        if (progress == 1) StartRoutine(TellResultLater());
    } else if (m_state == State::RESULTS) {
        const float progress = Advance(m_finalTime);
        ShowFinalGrowth(progress);
        if (progress == 1) Finish();
    }
}

void ResultsScreen::OnQuit() { AddTrophies(); }

void ResultsScreen::Reckon() {
    // A second reckoning could draw another MVP, and would overwrite trophies that a claim has
    // multiplied.
    if (std::exchange(m_reckoned, true)) return;
    m_trophies = ReckonTrophies();
}

float ResultsScreen::Advance(float duration) {
    m_timer += Time::Delta();
    // Answers exactly 1 at the end, so OnFrame can compare with ==. A duration of 0 ends at once,
    // without a division.
    return m_timer >= duration ? 1 : m_timer / duration;
}

Routine ResultsScreen::TellResultLater() {
    // In STOPPED, OnFrame matches neither phase, so the clock rests and this routine isn't started
    // again.
    m_state = State::STOPPED;
    co_await Seconds{m_stopTime};
    m_state = State::RESULTS;
    // The clock still holds the growth's time; without the reset the final growth would start
    // partly or wholly done.
    m_timer = 0;
    PlayResultMusic();
}

void ResultsScreen::PlayResultMusic() const {
    // A draw gets the same music as a defeat.
    Audio::PlayMusic(m_gameResult == GameResult::WIN ? "game_win" : "game_lose");
}

void ResultsScreen::Finish() {
    m_state = State::DONE;
    ShowOutcome();
    m_buttons->ShowButtons();
}

void ResultsScreen::RecordBestScore(float share) {
    PlayerProfile& profile = ProfileManager::Profile();
    const float percent = share * 100;
    if (GameManager::instance->m_isTutorialScene || percent <= profile.m_bestScore) return;
    profile.SetBestScore(percent);
    ProfileManager::Instance().SaveProfile();
}

void ResultsScreen::Flourish(Text& text) {
    text.Object().SetActive(true);
    text.Get<Animation>()->Play();
}

void ResultsScreen::AddTrophies() {
    // The exchange stands last so that a call before the reckoning, or in a tutorial, doesn't use
    // up the flag.
    if (!m_reckoned || GameManager::instance->m_isTutorialScene || std::exchange(m_trophiesAdded, true)) return;
    ProfileManager::Profile().AddMatchTrophies(EarnedTrophies());
    // What the player has seen is theirs, even if the game is killed on this screen.
    ProfileManager::Instance().SaveProfile();
}

void ResultsScreen::SettleTrophies() {
    AddTrophies();
    // One report a match, with all that it earned, so that a claim after the trophies were added is in it too.
    if (m_trophiesAdded && !std::exchange(m_rankingReported, true))
        ProfileManager::Profile().ReportRanking(EarnedTrophies());
}

void ResultsScreen::OnPlayButtonPressed() {
    SettleTrophies();
    m_buttons->OnPlayButtonPressed();
}

void ResultsScreen::OnMainMenuButtonPressed() {
    SettleTrophies();
    m_buttons->OnMainMenuButtonPressed();
}

void ResultsScreen::OnNextButtonPressed() {
    SettleTrophies();
    m_buttons->OnNextButtonPressed();
}

void ResultsScreen::OnDoubleTrophyButtonPressed() {
    if (!m_reckoned || std::exchange(m_doubled, true)) return;
    const int multiplier = GameManager::instance->m_doubleTrophyMultiplier;
    // Taken before anything is multiplied, for the difference below. With 6 trophies, an MVP bonus
    // of 1 and a multiplier of 2, earned is 7, the new total 14 and extra 7.
    const int earned = EarnedTrophies();
    Audio::Play("unlock");
    StartRoutine(CountTrophiesUp(std::exchange(m_trophies, m_trophies * multiplier)));
    Flourish(TrophyLabel());
    PlayerProfile& profile = ProfileManager::Profile();
    profile.StartDoubleTrophy();
    // May multiply a bonus that EarnedTrophies counts, so it has to run before extra is worked
    // out.
    CelebrateDoubling(multiplier);
    // Trophies that are in the profile already are not added again, nor are the rivals moved on: the claim adds what
    // it doubled, if anything, and the control that leaves the screen reports it with the rest.
    if (const int extra = EarnedTrophies() - earned; m_trophiesAdded && extra != 0) profile.IncreaseTrophies(extra);
    ProfileManager::Instance().SaveProfile();
}

Routine ResultsScreen::CountTrophiesUp(int from) {
    for (float elapsed = 0; elapsed <= kTrophyCountSeconds; elapsed += Time::Delta()) {
        // Counting from 6 to 12, half a second in shows 6 + 3 = 9.
        TrophyLabel().SetText(TrophiesText(from + TruncateToInt(elapsed / kTrophyCountSeconds * (m_trophies - from))));
        co_await NextFrame{};
    }
    // The loop can end a frame short of the full second, and truncation rounds down, so the exact
    // total is set here.
    TrophyLabel().SetText(TrophiesText(m_trophies));
}

}  // namespace smudgery
