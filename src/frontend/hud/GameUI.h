#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/trees/TreeEvent.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace smudgery {

class Boost;
class BoostUI;
class CanvasGroup;
class EliminatedMessage;
class GameManager;
class Player;
class Pool;
class RectTransform;
class Text;
class TreeMessage;
struct BoostEvent;

/// The root of the match's interface: the clock, the banners, the boosts and the end of a tic-tac-toe match.
class GameUI : public Component, public IBroadcastListener {
public:
    using Boosts = std::vector<std::shared_ptr<Boost>>;

    static void Describe(Schema<GameUI>& schema);

    static inline Ref<GameUI> instance;

    void StartCountdown() { m_ingame->SetActive(true); }
    void StartGame() { m_ingame->SetActive(true); }
    void ShowEndLevelPopup();

    // Boosts: GameUIBoosts.cpp.

    /// Offers these to choose from, unless an offer is already open or the match is over.
    void ShowBoosts(const Boosts& boosts);
    /// Lists the boosts that the user's team has.
    void UpdateBoostsInfo(const Boosts& boosts);
    void HideBoosts() { m_boostContainer->SetActive(false); }
    void OnBoostPressed(Ref<BoostUI> boostUI);

    // Announcements: GameUIMessages.cpp.

    void ShowMessage(const std::string& text, const Color& color);
    /// Gives way to an elimination banner.
    void ShowTreeMessage(const std::string& text, const Color& color, TREE_SKILL_TYPE type);
    void ShowEliminatedMessage(const std::string& text, const Player& player);
    Routine Deactivate(Ref<SceneObject> object, float seconds);

    void OnBroadcastSignal(BroadcastEventType eventType, const BroadcastEventInfo& info) override;

    // The end of a tic-tac-toe match: GameUITicTacToe.cpp.

    Routine UpdateTicTacToeCurtain();
    /// Keeps a mark over each line of `lineSize` trees while the camera flies.
    Routine TicTacToeMarks(std::vector<Ref<Tree>> trees, int lineSize);
    static void UpdateMasksPosition(RectTransform& mark, const Tree& start, const Tree& end);

    /// Everything that shows from the countdown until the results.
    Ref<SceneObject> m_ingame;
    /// The parent of the characters' floating widgets and of other icons that follow the world.
    Ref<SceneObject> m_ingameAnchor;

private:
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;

    void ShowRunningClock(float secondsLeft);
    void ShowClock(int seconds);
    void SwitchTimer(bool large);
    void PlayAtUser(const std::string& sound) const;

    void CreateBoostWidgets();
    /// Keys and controller buttons pick from the offer too, and its icons show them while that device is in use.
    void ReadBoostButtons();

    void AnnounceConquest(const TreeEvent& event);
    std::string ConquerorName(int teamId) const;
    void AnnounceCut(const TreeEvent& event);
    /// Every team's boosts are told, so each message says whose boost it is.
    void AnnounceBoost(bool obtained, const BoostEvent& event);
    std::string BoostHolderName(int teamId) const;
    void AnnounceElimination(const Player& player);
    void AnnounceResult();
    void ShowResultBanner(const std::string& text);
    void PlaceBannerClearOfPlayer(RectTransform& banner);
    void PlaceNewsClearOfResult();
    /// A draw too: the camera shows the whole board in either case.
    void CelebrateTicTacToe(const std::string& text);

    Ref<GameManager> m_gameManager;
    int m_teamId = 0;
    Ref<SceneObject> m_screenResults;

    /// The large countdown takes over below this many seconds.
    int m_timeCountDown = 10;
    Ref<SceneObject> m_timeRoot;
    Ref<Text> m_timer;
    Ref<Text> m_biggerTimer;
    float m_biggerTimeScale = 2;
    bool m_switchTimer = false;
    /// What the normal timer last showed; it keeps the countdown's sound from repeating.
    int prevTime = 0;

    Ref<SceneObject> m_messagePrefab;
    Ref<SceneObject> m_messageAnchor;
    Pool* m_messagePrefabPool = nullptr;
    Ref<TreeMessage> m_treeMessage;
    Ref<EliminatedMessage> m_eliminatedMessage;
    Ref<SceneObject> m_resultRoot;
    Ref<Text> m_resultText;
    /// Where the banner was authored to stand, on a wide screen and upright, taken when it first shows on each.
    std::array<std::optional<Vec2>, 2> m_resultPlaces;
    RoutineHandle m_duelBanner;

    Ref<SceneObject> m_boostAnchor;
    Ref<SceneObject> m_boostContainer;
    Ref<SceneObject> m_boostPrefab;
    Ref<SceneObject> m_boostInfoAnchor;

    Ref<SceneObject> m_curtain;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<RectTransform> m_maskTransform;
};

}  // namespace smudgery
