#pragma once

#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace smudgery {

/// Left and right in turn, at kSampleRate.
using StereoSamples = std::vector<float>;

/// What rings on past the end of a loop is mixed into its beginning, so that there is no seam.
StereoSamples Synthesize(const SoundRecipe& recipe);

}  // namespace smudgery
