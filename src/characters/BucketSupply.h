#pragma once

#include "engine/math/Math.h"

/// What carriers and thrown buckets tell the match's bucket spawner. Nothing happens in a scene without one.
namespace smudgery::BucketSupply {

/// A bucket has left play, spent or lost.
void ReportLost();
/// A bucket lies there now, for anyone to pick up.
void PutDown(const Vec3& position, float remainingPaint);

}  // namespace smudgery::BucketSupply
