#pragma once

#include <vector>

#include "engine/scene/Signal.h"
#include "foundation/Broadcaster.h"

namespace smudgery {

class GrassManager;
class Player;

/// A square that follows its object over the grid and acts on each tile once, as the tile enters it.
class GrassBrush : public Component {
public:
    static void Describe(Schema<GrassBrush>& schema);

    float scale() const { return m_scale; }
    void SetScale(float scale) { m_scale = scale; }
    int TeamId() const { return m_teamId; }
    void SetTeamId(int teamId) { m_teamId = teamId; }
    /// The square of the last late step.
    const std::vector<Vec2i>& lastAffectedTiles() const { return m_lastAffectedTiles; }

    Ref<Player> m_player;
    int m_size = 1;
    float m_scale = 1;
    int m_teamId = 0;

protected:
    /// Moves the square to these corners, both included, and calls Touch for the tiles that are new to it.
    void MoveSquare(GrassManager& grid, Vec2i low, Vec2i high);
    void Lift() { m_lastAffectedTiles.clear(); }
    int ScaledSize() const { return TruncateToInt(m_scale * static_cast<float>(m_size)); }

private:
    virtual void Touch(GrassManager& grid, Vec2i tile) = 0;

    std::vector<Vec2i> m_lastAffectedTiles;
    std::vector<Vec2i> m_newAfectedTiles;
};

/// Paints for a team. Each tile it wins charges its character's skill.
class GrassTilePainter : public GrassBrush, public IBroadcastListener {
public:
    static void Describe(Schema<GrassTilePainter>& schema);

    static constexpr float MAX_CHARGE = 100;

    /// Takes the player's team and id; without one, both are -1.
    void SetPlayer(Ref<Player> player);
    void SetPlayerIds(int teamId, int playerId);
    int PlayerId() const { return m_playerId; }

    float GetCharge() const;
    bool IsFullyCharged() const { return GetCharge() == MAX_CHARGE; }
    void ResetPaintedTiles();

    void OnBroadcastSignal(BroadcastEventType eventType, const BroadcastEventInfo& info) override;

    /// What boosts scale from.
    float m_initialScale = 1;
    int m_playerId = 0;
    bool m_canRemoveProtection = false;
    /// While the carrier is infected: who infected it, and gets the charge.
    Ref<Player> m_virusPlayer;
    /// Raised with 1 for every tile won.
    Signal<float> OnTilePainted;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Touch(GrassManager& grid, Vec2i tile) override;

    /// False once the team is eliminated.
    bool m_paintFlag = true;
};

/// Erases other teams' paint.
class GrassTileCleaner : public GrassBrush {
public:
    static void Describe(Schema<GrassTileCleaner>& schema);

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void Touch(GrassManager& grid, Vec2i tile) override;
};

}  // namespace smudgery
