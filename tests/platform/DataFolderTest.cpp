/*
 * Checks which folder Launch::DefaultDataFolder picks from XDG_DATA_HOME, HOME and the home passed
 * to it. A table row sets both variables through scoped guards, and the answer is compared as
 * text. The guards put the old values back when the pass ends, so rows do not affect one another
 * or later tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "app/Launch.h"

namespace smudgery {
namespace {

/// Sets an environment variable, or takes it away, for as long as it lives.
class Variable {
public:
    Variable(const char* name, std::optional<std::string> value) : m_name(name) {
        // The old text is copied before the change, because setenv and unsetenv may invalidate the
        // pointer from getenv.
        if (const char* before = std::getenv(name)) m_before = before;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~Variable() { m_before ? setenv(m_name, m_before->c_str(), 1) : unsetenv(m_name); }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    // Kept as a pointer, so the name must outlive the object, as the literals below do.
    const char* m_name;
    std::optional<std::string> m_before;
};

TEST(DataFolderTest, ComesFromAnAbsolutePathAndNeverFromTheFolderThatTheGameStartsIn) {
    struct Case {
        std::optional<std::string> dataHome, home;
        std::string userHome, expected;
    };
    // An empty or relative path is passed over for the next source; with no absolute one left, the
    // answer is empty.
    const Case cases[] = {
        {std::nullopt, "/home/pim", "/users/pim", "/home/pim/.local/share/smudgery"},
        {"/data", "/home/pim", "/users/pim", "/data/smudgery"},
        {"", "/home/pim", "/users/pim", "/home/pim/.local/share/smudgery"},
        {"share", "/home/pim", "/users/pim", "/home/pim/.local/share/smudgery"},
        {"/data", std::nullopt, "", "/data/smudgery"},
        {std::nullopt, std::nullopt, "/users/pim", "/users/pim/.local/share/smudgery"},
        {std::nullopt, "", "/users/pim", "/users/pim/.local/share/smudgery"},
        {"share", "home", "/users/pim", "/users/pim/.local/share/smudgery"},
        {std::nullopt, std::nullopt, "", ""},
        {std::nullopt, "", "home", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.dataHome) + " " + testing::PrintToString(test.home) + " " +
                     test.userHome);
        const Variable dataHome("XDG_DATA_HOME", test.dataHome);
        const Variable home("HOME", test.home);
        EXPECT_EQ(Launch::DefaultDataFolder(test.userHome), test.expected);
    }
}

}  // namespace
}  // namespace smudgery
