#pragma once

#include "Script.h"

namespace smudgery {

/// Takes a command's name and its arguments. Throws std::invalid_argument.
Action ReadCommand(Words& words);

}  // namespace smudgery
