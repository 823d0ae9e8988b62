#pragma once

#include <vector>

#include "frontend/screens/TeamPlayer.h"

namespace smudgery {

class Image;
class TipsConfiguration;

/// Opens every match: has the bots spawned, reveals the line-up one by one, and counts down to play.
class ScreenLoading : public Component {
public:
    enum class State { INIT, LOADING, COUNTDOWN };

    static void Describe(Schema<ScreenLoading>& schema);

    /// Happens by itself unless a tutorial card is showing.
    void StartLoading();
    void StartGame();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// The first-time card of the mode, unless it failed to load; then the match goes on without it.
    bool ShowsCard() const;
    Routine StartDelayed();
    void SetUpArchetypes();
    void UpdateDots();
    void UpdateReveal();
    Routine StartCountDown();
    void ReportStart() const;
    void UpdateCountdown();
    void ShowCountdown(bool show);

    Ref<SceneObject> m_loadingContainer;
    Ref<Text> m_loadingDots;
    /// Seconds for each dot.
    float m_loadingDotsSpeed = 0.5f;
    Ref<TipsConfiguration> m_tipsConfig;
    Ref<Text> m_tipText;
    /// Banners, by mode.
    std::vector<Ref<SceneObject>> m_gameModes;
    Ref<Image> m_vs;
    /// The template of the map's tutorial card.
    Ref<SceneObject> m_card;

    /// The slots of the line-up.
    TeamPlayer::List m_players;
    /// The longest that the reveal may take.
    float m_playersDuration = 10;
    float m_playersFinalDelay = 0.5f;
    std::vector<Ref<Player>> m_playersData;
    /// Parallel to m_playersData.
    TeamPlayer::List m_figures;
    float m_playerTimer = 0;
    size_t m_playerIndex = 0;
    float m_maxInterval = 0;

    Ref<Text> m_countdown;
    Ref<SceneObject> m_countdownBg;
    /// Since the last dot while loading; the seconds left during the countdown.
    float m_loadingTimer = 0;
    State m_state = State::INIT;
};

}  // namespace smudgery
