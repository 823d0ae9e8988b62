#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/DataNode.h"

namespace smudgery {

/// A line of notes on a grid of steps.
struct Score {
    struct Note {
        int step = 0;
        int steps = 1;
        /// Semitones above the A of 440 Hz.
        int pitch = 0;
        float volume = 1;
    };
    using Patterns = std::map<std::string, DataNode>;

    /// Reads the notation of docs/authoring/sound.md. Throws AssetError.
    static Score Parse(const DataNode& text, const Patterns& patterns);

    std::vector<Note> notes;
    int steps = 0;
};

}  // namespace smudgery
