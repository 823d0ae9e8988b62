#include "platform/NativeLibrary.h"

#include <dlfcn.h>

namespace smudgery {

void* NativeLibrary::Find(const std::string& symbol) {
    if (!m_handle) m_handle = dlopen(m_path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) throw NativeLibraryError(dlerror());
    void*& entry = m_entries[symbol];
    if (!entry) entry = dlsym(m_handle, symbol.c_str());
    if (!entry) throw NativeLibraryError(m_path + " has no entry point " + symbol);
    return entry;
}

}  // namespace smudgery
