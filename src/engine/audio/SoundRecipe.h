#pragma once

#include <string>
#include <vector>

#include "engine/audio/Score.h"
#include "engine/audio/Voice.h"

namespace smudgery {

struct ReadContext;

/// How one sound or piece of music is made. It never changes once it is read, so any thread may render it.
struct SoundRecipe {
    static constexpr const char* kAssetFolder = "sounds";

    struct Echo {
        static void Describe(Schema<Echo>& schema);

        /// How many repeats are loud enough to be heard.
        int Repeats() const;

        float delay = 0;
        /// Each repeat's volume, as a share of the one before.
        float feedback = 0;
    };

    struct Track {
        std::vector<Voice> instrument;
        Score score;
        float secondsPerStep = 0;
        /// The share of its steps for which a note is held.
        float gate = 1;
        float volume = 1;
        float pan = 0;
        Echo echo;

        float NoteLength(const Score::Note& note) const {
            return static_cast<float>(note.steps) * secondsPerStep * gate;
        }
    };

    /// Of all recipes, sorted. Files in subfolders are only there to be included.
    static std::vector<std::string> Ids();

    std::vector<Track> tracks;
    bool loop = false;
    /// The loudest sample.
    float peak = 0.5f;
    /// Of one pass, for a loop; else until the last echo has died away.
    float seconds = 0;
};

void Read(const DataNode& node, SoundRecipe& recipe, const ReadContext& context);

}  // namespace smudgery
