#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace smudgery::TozuServices {

/// In the order in which their callbacks are registered; the last three name a parameter.
enum class ErrorKind {
    Application,
    Arithmetic,
    DivideByZero,
    IndexOutOfRange,
    InvalidCast,
    InvalidOperation,
    IO,
    NullReference,
    OutOfMemory,
    Overflow,
    System,
    Argument,
    ArgumentNull,
    ArgumentOutOfRange
};

/// An error that was raised inside the online-services library.
class LibraryError : public std::runtime_error {
public:
    LibraryError(ErrorKind errorKind, const std::string& message) : std::runtime_error(message), kind(errorKind) {}

    ErrorKind kind;
    std::string parameterName;
    /// The error that was pending when this one came.
    std::shared_ptr<const LibraryError> inner;
};

/// The library reports an error through a callback, and it waits here, for its thread, until a call checks for it.
namespace PendingError {

/// What the callbacks do: folds the error that is pending, if any, into a new one and makes that pending.
void Report(ErrorKind kind, const char* message, const char* parameterName);
/// Throws when another error is still pending.
void Set(LibraryError error);
std::optional<LibraryError> Take();
void ThrowIfAny();

}  // namespace PendingError
}  // namespace smudgery::TozuServices
