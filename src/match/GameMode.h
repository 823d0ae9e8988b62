#pragma once

namespace smudgery {

/// The names are stored in the save file and the numbers in the reward data.
enum class GameMode { PAINT, PAINT_BUCKET, TIC_TAC_TOE, BATTLE_ROYALE, BOX_ITEMS, CUSTOM };

enum class GameResult { WIN, LOSE, DRAW };

}  // namespace smudgery
