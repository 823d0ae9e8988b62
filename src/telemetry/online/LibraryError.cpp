/*
 * Keeps at most one pending library error for each thread. Report fills the slot, and ThrowIfAny
 * empties it and raises what it held.
 */
#include "telemetry/online/LibraryError.h"

#include <utility>

namespace smudgery::TozuServices::PendingError {
namespace {

thread_local std::optional<LibraryError> t_pending;

}  // namespace

void Report(ErrorKind kind, const char* message, const char* parameterName) {
    // Taking the earlier error out first leaves the slot empty, so Set below does not throw.
    const std::optional<LibraryError> earlier = Take();
    // These two kinds carry the earlier error as text in their message; the others link it as
    // inner.
    const bool quotesEarlier = kind == ErrorKind::ArgumentNull || kind == ErrorKind::ArgumentOutOfRange;
    std::string text = message ? message : "";
    if (earlier && quotesEarlier) text += std::string(" Inner Exception: ") + earlier->what();

    LibraryError error(kind, text);
    if (parameterName) error.parameterName = parameterName;
    if (earlier && !quotesEarlier) error.inner = std::make_shared<LibraryError>(*earlier);
    Set(std::move(error));
}

void Set(LibraryError error) {
    if (t_pending) {
        LibraryError missed(ErrorKind::Application,
                            "FATAL: An earlier pending exception from unmanaged code was missed and thus not thrown (" +
                                std::string(t_pending->what()) + ")");
        // The new error travels inside the thrown one, while the earlier error stays pending.
        missed.inner = std::make_shared<LibraryError>(std::move(error));
        throw missed;
    }
    t_pending = std::move(error);
}

std::optional<LibraryError> Take() { return std::exchange(t_pending, std::nullopt); }

void ThrowIfAny() {
    // Take clears the slot before the throw, so the same error is not raised twice.
    if (std::optional<LibraryError> error = Take()) throw *error;
}

}  // namespace smudgery::TozuServices::PendingError
