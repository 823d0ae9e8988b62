#pragma once

#include <string>

namespace smudgery {

class Playthrough;

/// One line of JSON about the game as it stands.
std::string Report(const Playthrough& game);

/// To the three decimals that a report shows.
double Rounded(double value);

}  // namespace smudgery
