#pragma once

#include <cstdint>
#include <string_view>

/// The facts that bots reason about. A key is the hash of the fact's name.
namespace smudgery::GoapConstants {

/// 32-bit FNV-1a.
constexpr int KeyOf(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
    return static_cast<int>(hash);
}

// What an agent senses.
inline constexpr int ITEM_AXE = KeyOf("axe");
/// The character holds an item that is ready.
inline constexpr int ITEM = KeyOf("item");
inline constexpr int INFECTED = KeyOf("infected");
inline constexpr int ITEM_BUCKET = KeyOf("bucket");
/// The bot's own wait between items is over.
inline constexpr int CAN_USE_ITEM = KeyOf("can_use_item");
inline constexpr int TREE_TO_FILL = KeyOf("tree_to_fill");
inline constexpr int TREE_TO_DESTROY = KeyOf("tree_to_destroy");
inline constexpr int TREE_FROM_TEAM = KeyOf("tree_from_team");
inline constexpr int EMPTY_ITEM_SLOT = KeyOf("empty_item_slot");
inline constexpr int ITEM_BOX_EXISTS = KeyOf("item_box_exists");
/// Nothing senses this one.
inline constexpr int ITEM_AXE_EXISTS = KeyOf("item_axe_exists");
/// On the ground or in flight.
inline constexpr int ITEM_BUCKET_EXISTS = KeyOf("item_bucket_exists");
inline constexpr int SKILL_READY = KeyOf("skill_ready");

// What only actions bring about.
inline constexpr int TREE_CUT = KeyOf("tree_cut");
inline constexpr int TREE_DESTROYED = KeyOf("tree_destroyed");
inline constexpr int TREE_AREA_FILLED = KeyOf("area_filled");
inline constexpr int PLAYER_STUNNED = KeyOf("player_stunned");
inline constexpr int PLAYER_PROTECTED = KeyOf("player_protected");
inline constexpr int TREE_PROTECTED = KeyOf("tree_protected");
inline constexpr int TILE_PAINTED = KeyOf("tile_painted");
inline constexpr int FOLLOW_DONE = KeyOf("follow_done");

}  // namespace smudgery::GoapConstants
