/*
 * Turns the position of a moving object into a square of grid tiles, and paints or cleans the
 * tiles that have just come under it. In each late frame a brush works out its corners and passes
 * them to MoveSquare, which calls the brush's own Touch for new tiles and remembers the square.
 * Lifting the brush forgets that square, so that setting it down again acts on all the tiles below
 * it. The count of painted tiles is kept on the player, not on the brush.
 */
#include "arena/GrassBrushes.h"

#include "app/Bus.h"
#include "arena/GrassManager.h"
#include "characters/Player.h"
#include "characters/skills/Skill.h"
#include "engine/assets/Schema.h"
#include "match/GameManager.h"
#include "match/modes/BattleRoyaleController.h"

namespace smudgery {
namespace {

const Registration<GrassTilePainter, GrassTileCleaner> registration;

/// The first of `side` tiles about `center`. An even side leans toward the nearer edge of the tile that it stands in.
int FirstTile(int center, int side, float position) {
    // For tiles one unit wide that start at 0, a side of 2 at 3.7 rounds up to 4 and covers tiles
    // 3 and 4, while at 3.2 it covers 2 and 3. An odd side is centred: 3 covers 2 to 4.
    const bool leansUp = side % 2 == 0 && std::nearbyint(position) > position;
    return center - side / 2 + (leansUp ? 1 : 0);
}

}  // namespace

void GrassBrush::Describe(Schema<GrassBrush>& schema) {
    schema.Field("m_player", &GrassBrush::m_player)
        .Field("m_size", &GrassBrush::m_size)
        .Field("m_scale", &GrassBrush::m_scale)
        .Field("m_teamId", &GrassBrush::m_teamId);
}

void GrassBrush::MoveSquare(GrassManager& grid, Vec2i low, Vec2i high) {
    // Both corners are brought inside the grid, so Touch never gets a tile beyond its edge.
    low = grid.ClampTilePos(low);
    high = grid.ClampTilePos(high);
    m_newAfectedTiles.clear();
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2i tile(x, y);
            // The search is in the previous square, which must stay whole until the loop ends.
            // When a square moves from columns 3 and 4 to 4 and 5, only column 5 is touched. A
            // tile that was left and is entered again counts as new.
            if (std::ranges::find(m_lastAffectedTiles, tile) == m_lastAffectedTiles.end()) Touch(grid, tile);
            m_newAfectedTiles.push_back(tile);
        }
    }
    // Swapping lets both lists keep their memory for the next frame.
    m_lastAffectedTiles.swap(m_newAfectedTiles);
}

void GrassTilePainter::Describe(Schema<GrassTilePainter>& schema) {
    schema.Base<GrassBrush>()
        .Field("m_initialScale", &GrassTilePainter::m_initialScale)
        .Field("m_playerId", &GrassTilePainter::m_playerId)
        .Field("m_canRemoveProtection", &GrassTilePainter::m_canRemoveProtection);
}

void GrassTilePainter::SetPlayer(Ref<Player> player) {
    m_player = player;
    SetPlayerIds(player ? player->m_teamId : kNoTeam, player ? player->m_id : -1);
}

void GrassTilePainter::SetPlayerIds(int teamId, int playerId) {
    m_teamId = teamId;
    m_playerId = playerId;
}

float GrassTilePainter::GetCharge() const {
    if (!m_player) return 0;
    // The cap lets IsFullyCharged compare for equality: at 0.5 a tile, 250 tiles would give 125
    // and come out as exactly 100.
    return std::min(GrassManager::instance->m_tileCharging * static_cast<float>(m_player->m_paintedTiles), MAX_CHARGE);
}

void GrassTilePainter::ResetPaintedTiles() {
    if (m_player) m_player->m_paintedTiles = 0;
}

void GrassTilePainter::OnBroadcastSignal(BroadcastEventType, const BroadcastEventInfo& info) {
    // An infected character's brush paints for another team, whose end is not its own.
    const int ownTeam = m_player ? m_player->TeamId() : m_teamId;
    if (BattleRoyaleController::TeamToWipe(info) == ownTeam) m_paintFlag = false;
}

void GrassTilePainter::OnEnable() {
    // An elimination stops the brush until it is enabled again.
    m_paintFlag = true;
    Bus::Listen(*this, {BroadcastEventType::PLAYER_ELIMINATED});
}

void GrassTilePainter::OnDisable() { Bus::StopListening(*this); }

void GrassTilePainter::OnLateFrame() {
    // Here the square is kept, unlike in the case below, so tiles still under the brush aren't
    // touched again when play goes on.
    if (!GameManager::instance->IsPlaying() || !m_paintFlag) return;
    const int side = ScaledSize();
    if (side <= 0 || (m_player && !m_player->CanPaint()) || !GrassManager::instance || m_teamId < 0) return Lift();

    GrassManager& grid = *GrassManager::instance;
    const Vec3 position = Object().Position();
    const Vec2i center = grid.WorldToArrayPos(position);
    const Vec2i low(FirstTile(center.x, side, position.x), FirstTile(center.y, side, position.z));
    // Both corners are part of the square, hence the one less: a side of 3 from tile 4 ends at 6.
    MoveSquare(grid, low, low + (side - 1));
}

void GrassTilePainter::Touch(GrassManager& grid, Vec2i tile) {
    if (grid.IsProtectedTile(tile.x, tile.y)) {
        // This uses up the touch: to paint the tile as well, the brush must leave it and enter it
        // again.
        if (m_canRemoveProtection) grid.RemovePatchProtection(tile, m_teamId);
        return;
    }
    // A patch that isn't planted raises no signal and charges no skill.
    if (!grid.PlantPatch(tile, m_teamId, m_playerId)) return;

    OnTilePainted.Emit(1);
    // Whoever infected the carrier comes first, so the carrier's own skill gets nothing meanwhile.
    if (m_virusPlayer) {
        grid.ChargeSkill(*m_virusPlayer, tile);
    } else if (m_player && m_player->skill() && !m_player->skill()->isRunning()) {
        grid.ChargeSkill(*m_player, tile);
    }
}

void GrassTileCleaner::Describe(Schema<GrassTileCleaner>& schema) { schema.Base<GrassBrush>(); }

void GrassTileCleaner::OnFirstFrame() {
    m_player = Get<Player>();
    // Read once; without a player the brush keeps the team that it was set up with.
    if (m_player) m_teamId = m_player->m_teamId;
}

void GrassTileCleaner::OnLateFrame() {
    // A reach to each side of the centre, not a side length as for the painter: a scaled size of 1
    // cleans one tile, and 3 gives a reach of 2 and so a square of 5 by 5.
    const int reach = ScaledSize() - 1;
    if (m_size < 1 || reach < 0 || (m_player && !m_player->CanClean())) return Lift();
    GrassManager& grid = *GrassManager::instance;
    const Vec2i center = grid.WorldToArrayPos(Object().Position());
    MoveSquare(grid, center - reach, center + reach);
}

void GrassTileCleaner::Touch(GrassManager& grid, Vec2i tile) {
    // As with painting, a protected tile loses only its protection in this touch.
    if (grid.IsProtectedTile(tile.x, tile.y)) return grid.RemovePatchProtection(tile, m_teamId);
    grid.RemovePatch(tile, m_teamId, false);
}

}  // namespace smudgery
