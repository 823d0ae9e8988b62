#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace smudgery {

class Playthrough;

/// The words of a script's line, taken one after another. Whatever is wrong with them throws std::invalid_argument.
class Words {
public:
    explicit Words(const std::string& line);

    bool AreUsedUp() const { return m_next == m_words.size(); }
    /// `what` names the word for when it is missing.
    const std::string& Take(const std::string& what);
    /// Takes the next word if it is this one.
    bool TakeIf(const std::string& word);
    double TakeNumber(const std::string& what, double min, double max);

private:
    std::vector<std::string> m_words;
    size_t m_next = 0;
};

/// What a command does. It throws when it fails.
using Action = std::function<void(Playthrough&)>;

struct ScriptStep {
    int line;
    Action action;
};

/// Reads all of it, so that a mistake shows before anything runs. Throws std::invalid_argument, naming the line.
std::vector<ScriptStep> ReadScript(std::istream& text, const std::string& name);

}  // namespace smudgery
