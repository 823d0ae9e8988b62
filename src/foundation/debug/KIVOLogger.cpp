/*
 * Builds log lines and passes the bare comment, without letter or channel, to the on-screen
 * console. The caller's class and method are cut out of the function signature when asked for.
 */
#include "foundation/debug/KIVOLogger.h"

#include "foundation/debug/SimpleConsole.h"
#include "foundation/text/Parse.h"

namespace smudgery::KIVO::KIVOLogger {

std::string Prefix(char logLevel, std::string_view comment, Channel channel, bool includeCaller,
                   std::source_location caller) {
    SimpleConsole::Instance().Log(std::string(comment));
    if (!includeCaller) return ComposeMessage(logLevel, comment, channel, {}, {});

    // The compiler gives "void smudgery::Client::Connect(int)".
    std::string_view name = caller.function_name();
    name = name.substr(0, name.find('('));
    name = name.substr(name.rfind(' ') + 1);
    // The example gives smudgery, Client and Connect, so the scope is Client. A scope that doesn't
    // start with a capital is taken for a namespace and shown as "?".
    const std::vector<std::string_view> scopes = Split(name, ':', EmptyPieces::Drop);
    const std::string_view scope = scopes.size() > 1 ? scopes[scopes.size() - 2] : "";
    const bool isClass = !scope.empty() && scope.front() >= 'A' && scope.front() <= 'Z';
    return ComposeMessage(logLevel, comment, channel, isClass ? scope : "?", scopes.empty() ? "?" : scopes.back());
}

std::string ComposeMessage(char logLevel, std::string_view comment, Channel channel, std::string_view typeName,
                           std::string_view methodName) {
    std::string line = fmt::format("[{}] ", logLevel);
    if (channel) line += fmt::format("<{}> ", *channel);
    line += comment;
    // An empty type name means that no caller was asked for; an unknown one arrives as "?" and is
    // still shown.
    if (!typeName.empty()) line += fmt::format(" {{{}.{}}}", typeName, methodName);
    return line;
}

}  // namespace smudgery::KIVO::KIVOLogger
