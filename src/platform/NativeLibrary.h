#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace smudgery {

/// A library, or an entry point in it, that can't be found.
class NativeLibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A shared object, opened at the first call into it. It then stays loaded, as it may run threads of its own.
class NativeLibrary {
public:
    /// The library `name` is the file "libname.so" in `folder`.
    NativeLibrary(const std::string& folder, const std::string& name) : m_path(folder + "/lib" + name + ".so") {}

    /// Calls a C function whose parameters are exactly of the arguments' types. Throws NativeLibraryError.
    template <class Result = void, class... Args>
    Result Call(const std::string& symbol, Args... args) {
        return reinterpret_cast<Result (*)(Args...)>(Find(symbol))(args...);
    }

private:
    void* Find(const std::string& symbol);

    std::string m_path;
    void* m_handle = nullptr;
    std::map<std::string, void*> m_entries;
};

}  // namespace smudgery
