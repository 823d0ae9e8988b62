/*
 * Prints a message at once on whichever thread wrote it, if printing is on, but calls listeners
 * only on the main thread. Messages from other threads wait in a queue until AnnounceQueuedLog
 * hands them over. ResetLog must run first, on the main thread, because it records which thread
 * that is.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/RunState.h"

namespace smudgery {
namespace {

struct Message {
    LogType type;
    std::string text;
};

struct LogState {
    std::mutex mutex;
    // Guarded by the mutex.
    std::thread::id mainThread;
    std::vector<Message> queued;
    bool print = true;

    // Main thread only.
    std::vector<Log::Listener> listeners;
    bool announcing = false;
};

LogState s_log;

const char* PrefixOf(LogType type) {
    switch (type) {
        case LogType::Error: return "error: ";
        case LogType::Assert: return "assertion: ";
        case LogType::Warning: return "warning: ";
        case LogType::Exception: return "exception: ";
        case LogType::Log: break;
    }
    return "";
}

void Announce(LogType type, const std::string& text) {
    // Still set while a listener runs, so a message that the listener logs returns here instead of
    // recursing.
    if (std::exchange(s_log.announcing, true)) return;
    // Loops over a copy, so a listener may subscribe another, which first hears the next message.
    for (const Log::Listener& listener : std::vector(s_log.listeners)) {
        try {
            listener(type, text);
        } catch (...) {
            Log::CurrentException("a log listener");
        }
    }
    s_log.announcing = false;
}

}  // namespace

void ResetLog(bool print) {
    const std::scoped_lock lock(s_log.mutex);
    s_log.mainThread = std::this_thread::get_id();
    s_log.queued.clear();
    s_log.print = print;
    s_log.listeners.clear();
}

void AnnounceQueuedLog() {
    std::vector<Message> messages;
    {
        const std::scoped_lock lock(s_log.mutex);
        // Emptied under the lock but announced after it, since a listener that logs takes the same
        // non-recursive mutex in Write.
        messages.swap(s_log.queued);
    }
    for (const Message& message : messages) Announce(message.type, message.text);
}

void Log::Write(LogType type, const std::string& text) {
    {
        const std::scoped_lock lock(s_log.mutex);
        if (s_log.print) std::fprintf(stderr, "%s%s\n", PrefixOf(type), text.c_str());
        if (std::this_thread::get_id() != s_log.mainThread) return s_log.queued.push_back({type, text});
    }
    Announce(type, text);
}

void Log::Subscribe(Listener listener) { s_log.listeners.push_back(std::move(listener)); }

void Log::CurrentException(const std::string& where) {
    std::string text = "unknown exception";
    try {
        // Rethrows the exception being handled to reach its text; with none, this calls
        // std::terminate.
        throw;
    } catch (const std::exception& exception) {
        text = exception.what();
    } catch (...) {
    }
    Write(LogType::Exception, where.empty() ? text : fmt::format("{} (in {})", text, where));
}

}  // namespace smudgery
