// Writes the game's sounds as WAV files, to listen to them or look at them outside the game.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/assets/Assets.h"
#include "engine/audio/Synthesizer.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"

namespace smudgery {
namespace {

/// Stereo, 16 bits.
std::string EncodeWav(const StereoSamples& samples) {
    std::string bytes;
    // Appends the lowest `size` bytes of the value, lowest byte first, which is the order RIFF
    // files use: put(16, 4) gives 10 00 00 00 in hex.
    const auto put = [&bytes](size_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    };
    constexpr size_t kFrameBytes = 4;
    // Counts what follows the size field up to the samples: 8 for "WAVEfmt ", 4 + 16 for the
    // format block, 8 for "data" and its size.
    constexpr size_t kHeaderBytesAfterSize = 36;
    const size_t dataBytes = 2 * samples.size();
    bytes += "RIFF";
    put(kHeaderBytesAfterSize + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4);  // The size of the format block.
    put(1, 2);   // Plain samples.
    put(2, 2);   // Channels.
    put(kSampleRate, 4);
    put(kSampleRate * kFrameBytes, 4);
    put(kFrameBytes, 2);
    put(16, 2);  // Bits to a sample.
    bytes += "data";
    put(dataBytes, 4);
    // The cast keeps the two's complement bits of negative samples: -1.0 becomes -32767, then
    // 0x8001, stored as 01 80.
    for (const float sample : samples) put(static_cast<uint16_t>(RoundToInt(sample * 32767)), 2);
    return bytes;
}

void WriteSounds(const std::filesystem::path& folder, const std::vector<std::string>& ids) {
    for (const std::string& id : ids.empty() ? SoundRecipe::Ids() : ids) {
        const SoundRecipe& recipe = Assets::Require<SoundRecipe>(id);
        ReplaceFile(folder / (id + ".wav"), EncodeWav(Synthesize(recipe)));
        fmt::print("{:32} {:6.2f} s{}\n", id, recipe.seconds, recipe.loop ? ", loops" : "");
    }
}

}  // namespace
}  // namespace smudgery

int main(int argc, char** argv) {
    std::string assets = SMUDGERY_ASSET_DIR;
    std::string folder;
    std::vector<std::string> ids;
    CLI::App options("Writes the game's sounds as WAV files.");
    options.add_option("--assets", assets, "The asset folder");
    options.add_option("folder", folder, "Where the files go")->required();
    options.add_option("ids", ids, "The sounds to write; all, when none is given");
    // Returns from main at once on bad arguments or --help, before any asset is loaded.
    CLI11_PARSE(options, argc, argv);

    try {
        // Has to outlive the call below, which looks up its recipes through static functions and
        // isn't handed the engine.
        const smudgery::Engine engine({.assetFolders = {assets}});
        smudgery::WriteSounds(folder, ids);
    } catch (const std::exception& error) {
        // Sounds are written one by one, so those finished before the error stay in the folder.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
