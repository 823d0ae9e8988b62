#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/Broadcaster.h"

namespace smudgery {

class BattleRoyaleController;
class ColorScheme;
class Image;
class Player;
class Text;

/// One character's row of the board.
class BattleRoyaleLeaderboardBar : public Component {
public:
    static void Describe(Schema<BattleRoyaleLeaderboardBar>& schema);

    void SetColor(const ColorScheme& scheme, bool isUser);
    /// The board writes the share itself, so this changes nothing.
    void SetScore(float) {}

    Ref<Text> m_position;
    Ref<Text> m_score;
    Ref<Image> m_image;
    Ref<Image> m_outlineImage;
};

/// The live ranking of a battle royale: a bar for each survivor, which slides to its rank.
class BattleRoyaleLeaderboard : public Component, public IBroadcastListener {
public:
    static void Describe(Schema<BattleRoyaleLeaderboard>& schema);

    /// Acts once, as soon as the characters are lined up.
    void SetupAllBars();
    void PlayerEliminated(const Player& player);
    /// The character's share of the painted ground or, with `m_useMaxPossibleScore`, of all the ground.
    float ShareOfGround(const Player& player) const;

    void OnBroadcastSignal(BroadcastEventType eventType, const BroadcastEventInfo& info) override;

    bool m_useMaxPossibleScore = false;

private:
    /// After the rules have recounted, and eliminated, for this frame: the board shows the frame's own ranking.
    int StepOrder() const override { return 1; }
    void OnFirstFrame() override;
    void OnFrame() override;

    void FollowRanking();
    void ShowStanding(BattleRoyaleLeaderboardBar& bar, int rank, float share) const;

    Ref<SceneObject> m_bar;
    /// From one rank to the next; negative to run down the screen.
    float m_spacing = 100;
    float m_moveSpeed = 2;
    float m_minSize = 140;
    float m_maxSize = 800;
    Ref<BattleRoyaleController> m_battleRoyaleController;
    std::map<Handle, Ref<BattleRoyaleLeaderboardBar>> m_playerBars;
    /// The survivors in the order of their rows, top first.
    std::vector<Ref<Player>> m_shownRanking;
};

}  // namespace smudgery
