/*
 * Reads an authored recipe into the tracks that get rendered, and works out how long it lasts. The
 * authored structs mirror the text; Read first fills the whole recipe, then builds each track,
 * which looks up its instrument and patterns there. Loose layers become one more track, so that
 * later steps deal with tracks alone. The times are checked once all tracks are built, and the
 * longest track sets the recipe's length.
 */
#include "engine/audio/SoundRecipe.h"

#include "engine/assets/Assets.h"

namespace smudgery {
namespace {

constexpr float kFaintestEcho = 0.02f;
constexpr int kMostEchoes = 12;
constexpr float kLongestRecipe = 300;

struct AuthoredTrack {
    static void Describe(Schema<AuthoredTrack>& schema) {
        schema.Field("instrument", &AuthoredTrack::instrument).Field("notes", &AuthoredTrack::notes);
        schema.Field("perBeat", &AuthoredTrack::perBeat).Field("gate", &AuthoredTrack::gate);
        schema.Field("volume", &AuthoredTrack::volume).Field("pan", &AuthoredTrack::pan);
        schema.Field("echo", &AuthoredTrack::echo);
    }

    // Kept as nodes, so that a missing one can be told by IsNull and an unknown instrument fails
    // at its own place in the text.
    DataNode instrument;
    DataNode notes;
    float perBeat = 2;
    float gate = 0.9f;
    float volume = 1;
    float pan = 0;
    SoundRecipe::Echo echo;
};

struct AuthoredRecipe {
    static void Describe(Schema<AuthoredRecipe>& schema) {
        schema.Field("peak", &AuthoredRecipe::peak).Field("loop", &AuthoredRecipe::loop);
        schema.Field("layers", &AuthoredRecipe::layers).Field("echo", &AuthoredRecipe::echo);
        schema.Field("tempo", &AuthoredRecipe::tempo).Field("instruments", &AuthoredRecipe::instruments);
        schema.Field("patterns", &AuthoredRecipe::patterns).Field("tracks", &AuthoredRecipe::tracks);
    }

    float peak = 0.5f;
    bool loop = false;
    std::vector<Voice> layers;
    SoundRecipe::Echo echo;
    float tempo = 120;
    std::map<std::string, std::vector<Voice>> instruments;
    Score::Patterns patterns;
    // Read only after the rest, since a track needs the instruments and patterns, in whatever
    // order they were written.
    std::vector<DataNode> tracks;
};

SoundRecipe::Track ReadTrack(const DataNode& node, const AuthoredRecipe& recipe) {
    const auto track = ReadAs<AuthoredTrack>(node);
    if (track.instrument.IsNull() || track.notes.IsNull()) node.Fail("a track needs 'instrument' and 'notes'");
    // Put as a negation so that a NaN, for which every comparison is false, fails as well.
    if (!(track.perBeat > 0 && track.gate > 0)) node.Fail("'perBeat' and 'gate' must be above 0");
    const auto instrument = recipe.instruments.find(track.instrument.Text());
    if (instrument == recipe.instruments.end()) {
        track.instrument.Fail("unknown instrument '" + track.instrument.Text() + "'");
    }
    // At a tempo of 120 with 2 steps per beat, a step lasts 60 / (120 * 2) = 0.25 seconds.
    return {.instrument = instrument->second,
            .score = Score::Parse(track.notes, recipe.patterns),
            .secondsPerStep = 60 / (recipe.tempo * track.perBeat),
            .gate = track.gate,
            .volume = track.volume,
            .pan = track.pan,
            .echo = track.echo};
}

/// The layers are an instrument that plays one note.
SoundRecipe::Track LayersTrack(const AuthoredRecipe& recipe) {
    // Holds for voices without a length of their own. The gate stays at 1, so they are held for
    // the full 0.1 seconds.
    constexpr float kDefaultLength = 0.1f;
    return {.instrument = recipe.layers,
            .score = {.notes = {Score::Note{}}, .steps = 1},
            .secondsPerStep = kDefaultLength,
            .echo = recipe.echo};
}

// NaN counts as negative here. Voice::Render turns these times into unsigned sample counts, which
// a negative one would ruin.
bool HasNegativeTime(const SoundRecipe::Track& track) {
    return !(track.echo.delay >= 0) || std::ranges::any_of(track.instrument, [](const Voice& voice) {
        return !(voice.start >= 0 && voice.length.value_or(0) >= 0 && voice.release >= 0);
    });
}

// The length on the grid, with rests at the end included and ringing notes left out.
float WrittenLength(const SoundRecipe::Track& track) {
    return static_cast<float>(track.score.steps) * track.secondsPerStep;
}

// The end of the voice that lasts longest, plus all echoes. It need not belong to the last note,
// so each pairing of note and voice is tried.
float AudibleLength(const SoundRecipe::Track& track) {
    float end = 0;
    for (const Score::Note& note : track.score.notes) {
        for (const Voice& voice : track.instrument) {
            end =
                std::max(end, static_cast<float>(note.step) * track.secondsPerStep + voice.End(track.NoteLength(note)));
        }
    }
    return end + static_cast<float>(track.echo.Repeats()) * track.echo.delay;
}

}  // namespace

void SoundRecipe::Echo::Describe(Schema<Echo>& schema) {
    schema.Field("delay", &Echo::delay).Field("feedback", &Echo::feedback);
}

int SoundRecipe::Echo::Repeats() const {
    int repeats = 0;
    // A feedback of 0.5 gives 5 repeats, as the fifth has a volume of 0.031 and a sixth would have
    // 0.016. At 1 or more the volume never falls, and only the limit of 12 ends the loop.
    for (float volume = feedback; volume > kFaintestEcho && repeats < kMostEchoes; volume *= feedback) ++repeats;
    return repeats;
}

std::vector<std::string> SoundRecipe::Ids() {
    std::vector<std::string> ids = Assets::List(kAssetFolder, ".yaml");
    std::erase_if(ids, [](const std::string& path) { return path.find('/') != std::string::npos; });
    return ids;
}

void Read(const DataNode& node, SoundRecipe& recipe, const ReadContext& context) {
    const auto authored = ReadAs<AuthoredRecipe>(node, context);
    if (!(authored.peak > 0 && authored.peak <= 1)) node.Fail("'peak' must be above 0 and at most 1");
    if (!(authored.tempo > 0)) node.Fail("'tempo' must be above 0");
    recipe = {.loop = authored.loop, .peak = authored.peak};
    // The authored tracks go in first and in order, as the check of loops below pairs both lists
    // by index.
    for (const DataNode& track : authored.tracks) recipe.tracks.push_back(ReadTrack(track, authored));
    if (!authored.layers.empty()) recipe.tracks.push_back(LayersTrack(authored));

    for (const SoundRecipe::Track& track : recipe.tracks) {
        if (HasNegativeTime(track)) node.Fail("'start', 'length', 'release' and 'delay' can't be negative");
        // Both lengths are checked, whichever is used: many rests make a track long on the grid
        // though little of it is heard.
        if (!(AudibleLength(track) < kLongestRecipe && WrittenLength(track) < kLongestRecipe)) {
            node.Fail("the recipe lasts longer than five minutes");
        }
        // A loop of 8 steps of 0.25 seconds lasts 2 seconds even if its last note rings until 2.4,
        // since the rest is mixed into its start. Played once, it would last the 2.4 seconds.
        recipe.seconds = std::max(recipe.seconds, recipe.loop ? WrittenLength(track) : AudibleLength(track));
    }
    // This also catches tracks whose notes are empty, and, when it doesn't loop, a recipe whose
    // tracks hold nothing but rests.
    if (recipe.seconds == 0) node.Fail("a recipe needs 'layers' or 'tracks'");

    // In a loop, a track that is shorter than the others has lost a step somewhere.
    for (size_t i = 0; recipe.loop && i < authored.tracks.size(); ++i) {
        // The slack allows for rounding between tracks with different steps per beat. The layers
        // aren't checked, since their single step of 0.1 seconds would fail beside any longer
        // track.
        if (recipe.seconds - WrittenLength(recipe.tracks[i]) > 1e-3f) {
            authored.tracks[i].Fail("the 'notes' are shorter than the loop");
        }
    }
}

}  // namespace smudgery
