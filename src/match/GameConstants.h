#pragma once

#include <cstdint>
#include <string_view>

namespace smudgery::GameConstants {

inline constexpr float PUSH_UP_MODIFIER = 1.0f;
/// Seconds, after a respawn.
inline constexpr float INVINCIBILITY_DURATION = 1.0f;
inline constexpr float HEAVY_PUSH_MULTIPLIER = 2.0f;
inline constexpr float LIGHT_PUSH_MULTIPLIER = 0.5f;
/// The name by which a carried item is known to be the paint bucket.
inline constexpr std::string_view BUCKET_SKILL_ID = "Bucket";
/// Stored timestamps count seconds from here on the wall clock: 1970-01-01 00:00 UTC.
inline constexpr int64_t EPOCH = 0;
/// Hours between two double-trophy offers.
inline constexpr int DOUBLE_TROPHY_TIMER = 12;

}  // namespace smudgery::GameConstants
