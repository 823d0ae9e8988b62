/*
 * Turns a script into steps to run later. ReadScript splits each line into Words, lets ReadCommand
 * take what it needs to make an action, and rejects words left over. Mistakes travel as
 * std::invalid_argument and get the script's name and line number on the way out.
 */
#include "Script.h"

#include <fmt/core.h>

#include <charconv>
#include <istream>
#include <stdexcept>

#include "Commands.h"

namespace smudgery {

Words::Words(const std::string& line) {
    constexpr const char* kBlanks = " \t\r";
    size_t start = line.find_first_not_of(kBlanks);
    while (start != line.npos && line[start] != '#') {
        const bool quoted = line[start] == '"';
        start += quoted;
        // A quoted word runs to the next quote and keeps blanks and #, while a bare one ends at
        // either: a "b # c"#d gives the two words a and b # c.
        const size_t end = line.find_first_of(quoted ? "\"" : " \t\r#", start);
        if (quoted && end == line.npos) throw std::invalid_argument("a quote is not closed");
        m_words.push_back(line.substr(start, end - start));
        // Steps past the closing quote. At the end of the line a bare word's end is npos, from
        // which nothing more is found, and the loop stops.
        start = line.find_first_not_of(kBlanks, end + quoted);
    }
}

const std::string& Words::Take(const std::string& what) {
    if (AreUsedUp()) throw std::invalid_argument(what + " is missing");
    return m_words[m_next++];
}

bool Words::TakeIf(const std::string& word) {
    if (AreUsedUp() || m_words[m_next] != word) return false;
    ++m_next;
    return true;
}

double Words::TakeNumber(const std::string& what, double min, double max) {
    const std::string& word = Take(what);
    const char* end = word.data() + word.size();
    double number = 0;
    const std::from_chars_result read = std::from_chars(word.data() + word.starts_with('+'), end, number);
    // The whole word must be read, so 5s is refused, and NaN fails the range. The plus sign is
    // skipped above because from_chars doesn't accept one.
    if (read.ec == std::errc() && read.ptr == end && number >= min && number <= max) return number;
    throw std::invalid_argument(fmt::format("{} must be a number from {} to {}, not '{}'", what, min, max, word));
}

std::vector<ScriptStep> ReadScript(std::istream& text, const std::string& name) {
    std::vector<ScriptStep> steps;
    int number = 1;
    for (std::string line; std::getline(text, line); ++number) {
        try {
            Words words(line);
            // Blank lines and comments make no step but still count in the numbering.
            if (words.AreUsedUp()) continue;
            steps.push_back({number, ReadCommand(words)});
            if (!words.AreUsedUp()) throw std::invalid_argument("unexpected word '" + words.Take("") + "'");
        } catch (const std::invalid_argument& mistake) {
            throw std::invalid_argument(fmt::format("{}:{}: {}", name, number, mistake.what()));
        }
    }
    // Reading to the end sets eof. A file that couldn't be opened doesn't get there, and would
    // otherwise pass for an empty script.
    if (!text.eof()) throw std::invalid_argument("can't read the script " + name);
    return steps;
}

}  // namespace smudgery
