/*
 * Turns the text of a track into notes on a grid of steps. The reader splits the text at white
 * space and tries each word as a bar line, then as a step, then as a pattern, whose own text it
 * reads by recursion with the transpositions added up. Nested reads share one score and one word
 * count, so a pattern's notes begin at the step where the text before it ended. A word that fits
 * none of these fails at the node it stands in.
 */
#include "engine/audio/Score.h"

#include <charconv>
#include <optional>
#include <sstream>

namespace smudgery {
namespace {

constexpr float kSoftHit = 0.45f;
constexpr int kDeepestNesting = 8;
/// Repeats of repeats multiply.
constexpr int kMostWords = 20'000;

/// A signed number of at most two digits, and nothing else.
std::optional<int> ParseNumber(std::string_view text) {
    // from_chars takes a minus sign but no plus, so "+5" has to lose its sign first.
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc{} && end == text.end() && value > -100 && value < 100 ? std::optional(value)
                                                                                    : std::nullopt;
}

/// "C4", "F#3", "Bb5".
std::optional<int> ParsePitch(std::string_view name) {
    // A letter's index is its distance from C in semitones, with a blank for each black key: D is
    // 2, F is 5, A is 9.
    constexpr std::string_view kScale = "C D EF G A B";
    if (name.size() < 2 || kScale.find(name[0]) == std::string_view::npos) return std::nullopt;
    const int accidental = name[1] == '#' ? 1 : (name[1] == 'b' ? -1 : 0);
    const std::optional<int> octave = ParseNumber(name.substr(accidental == 0 ? 1 : 2));
    if (!octave) return std::nullopt;
    // Counted from A4: "C4" gives 0 + 0 - 9 = -9, and "Bb5" gives 12 + 11 - 9 - 1 = 13.
    return (*octave - 4) * 12 + static_cast<int>(kScale.find(name[0])) - static_cast<int>(kScale.find('A')) +
           accidental;
}

class ScoreReader {
public:
    explicit ScoreReader(const Score::Patterns& patterns) : m_patterns(patterns) {}

    void Read(const DataNode& text, int transpose, int depth) {
        if (depth > kDeepestNesting) text.Fail("a pattern contains itself");
        std::istringstream words(text.Text());
        for (std::string word; words >> word;) {
            // The limit on depth alone wouldn't do: a few nested patterns, each with "*99", stay
            // shallow and still multiply into millions of words.
            if (++m_words > kMostWords) text.Fail("the notes are repeated too often");
            // Steps are tried first, so a pattern named "x" or "A4" can't be reached.
            if (word == "|" || ReadStep(word, transpose) || ReadPattern(word, transpose, depth)) continue;
            text.Fail("'" + word + "' is neither a note nor a pattern");
        }
    }

    Score score;

private:
    bool ReadStep(const std::string& word, int transpose) {
        if (word == "-") {
            // Lengthens the notes that end exactly here, a whole chord at once. In "C4 - -" the
            // note grows to 2 steps and then to 3; after a rest no note ends here, and "-" is one
            // more rest.
            for (Score::Note& note : score.notes) note.steps += note.step + note.steps == score.steps ? 1 : 0;
        } else if (word == "x" || word == "o") {
            score.notes.push_back({.step = score.steps, .pitch = transpose, .volume = word == "x" ? 1 : kSoftHit});
        } else if (word != ".") {
            std::istringstream chord(word);
            for (std::string name; std::getline(chord, name, '/');) {
                const std::optional<int> pitch = ParsePitch(name);
                if (!pitch) return false;
                score.notes.push_back({.step = score.steps, .pitch = *pitch + transpose});
            }
        }
        ++score.steps;
        return true;
    }

    /// "name", "name+5" or "name-2", each with an optional "*4".
    bool ReadPattern(std::string_view word, int transpose, int depth) {
        // "riff-2*4" is taken apart from the back: 4 times, a shift of -2, then the name "riff". A
        // name that holds '+', '-' or '*' is therefore never found.
        const size_t star = word.find('*');
        const std::optional<int> times = star == word.npos ? 1 : ParseNumber(word.substr(star + 1));
        word = word.substr(0, star);
        const size_t sign = word.find_first_of("+-");
        const std::optional<int> shift = sign == word.npos ? 0 : ParseNumber(word.substr(sign));
        const auto pattern = m_patterns.find(std::string(word.substr(0, sign)));
        if (!times || !shift || pattern == m_patterns.end()) return false;
        for (int i = 0; i < *times; ++i) Read(pattern->second, transpose + *shift, depth + 1);
        return true;
    }

    const Score::Patterns& m_patterns;
    int m_words = 0;
};

}  // namespace

Score Score::Parse(const DataNode& text, const Patterns& patterns) {
    ScoreReader reader(patterns);
    reader.Read(text, 0, 0);
    return std::move(reader.score);
}

}  // namespace smudgery
