#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "match/GameMode.h"

namespace smudgery {

class ScreenResultsButtons;
class Text;

/// What the results screens share: the phases of the count, the trophies and the controls' handlers.
///
/// Author a results screen active. It hides itself when it is created, and runs when the HUD shows it.
class ResultsScreen : public Component {
public:
    /// The shares grow, rest, and then the result is told.
    enum class State { INIT, GROWING, STOPPED, RESULTS, DONE };

    static void Describe(Schema<ResultsScreen>& schema);

    /// "62.5%" or "40%".
    static std::string PercentText(float share);
    static std::string TrophiesText(int trophies) { return "+" + std::to_string(trophies); }

    /// Adds the match's trophies to the profile and writes it, however often it is called only once. The screen calls
    /// it when it shows them; a claim later adds only what it doubles.
    void AddTrophies();

    void OnPlayButtonPressed();
    void OnMainMenuButtonPressed();
    void OnNextButtonPressed();
    void OnDoubleTrophyButtonPressed();

protected:
    /// At the first frame. It leads to StartGrowing or to Finish.
    virtual void SetUp() = 0;
    /// What the match earned, before a claim; it may draw the MVP. Without it the screen shows nothing.
    virtual int ReckonTrophies() = 0;
    // Each frame of a phase; `progress` ends at 1.
    virtual void ShowGrowth(float progress) = 0;
    virtual void ShowFinalGrowth(float /*progress*/) {}
    virtual void ShowOutcome() {}
    /// What the match adds to the profile.
    virtual int EarnedTrophies() const { return m_trophies; }
    virtual Text& TrophyLabel() const = 0;
    virtual void CelebrateDoubling(int multiplier) = 0;

    /// Once, from SetUp.
    void Reckon();
    void StartGrowing() { m_state = State::GROWING; }
    void PlayResultMusic() const;
    void Finish();
    /// A tutorial sets no record.
    static void RecordBestScore(float share);
    /// Shows a text and plays its animation.
    static void Flourish(Text& text);

    int m_trophies = 0;
    GameResult m_gameResult = GameResult::WIN;

private:
    void OnCreate() override { Object().SetActive(false); }
    void OnFirstFrame() override;
    void OnFrame() override;
    /// Closing the game on this screen keeps the trophies that it shows.
    void OnQuit() override;

    /// Adds the trophies if they are not in yet, and reports what the match earned in all, claim included, once. The
    /// controls that leave the screen call it; a game closed on the screen keeps the trophies and reports nothing.
    void SettleTrophies();
    /// Moves the phase's clock on, and answers how much of it has passed.
    float Advance(float duration);
    Routine TellResultLater();
    Routine CountTrophiesUp(int from);

    float m_growTime = 0.5f;
    float m_stopTime = 0.2f;
    float m_finalTime = 0.3f;
    Ref<ScreenResultsButtons> m_buttons;
    float m_timer = 0;
    State m_state = State::INIT;
    bool m_reckoned = false;
    bool m_trophiesAdded = false;
    bool m_rankingReported = false;
    bool m_doubled = false;
};

}  // namespace smudgery
