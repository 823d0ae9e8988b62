#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

namespace smudgery {

/// Reusable plain objects. The pool owns them, also while they are handed out, and doesn't clean them.
template <class T>
class PoolT {
public:
    PoolT(int initialSize, bool canGrow) : m_canGrow(canGrow) {
        for (int i = 0; i < initialSize; ++i) m_freeObjects.push_back(std::make_unique<T>());
    }

    /// The one that has been free longest; null when there is none and the pool may not grow.
    T* Get() {
        if (m_freeObjects.empty() && m_canGrow) m_freeObjects.push_back(std::make_unique<T>());
        if (m_freeObjects.empty()) return nullptr;
        m_notFreeObjects.push_back(std::move(m_freeObjects.front()));
        m_freeObjects.pop_front();
        return m_notFreeObjects.back().get();
    }

    /// Ignores an object that it hasn't handed out.
    void Return(const T* instance) {
        const auto entry = std::ranges::find(m_notFreeObjects, instance, &std::unique_ptr<T>::get);
        if (entry == m_notFreeObjects.end()) return;
        m_freeObjects.push_back(std::move(*entry));
        m_notFreeObjects.erase(entry);
    }

    size_t Size() const { return m_freeObjects.size() + m_notFreeObjects.size(); }

    /// Destroys the objects that are handed out too.
    void ClearInstances() {
        ClearFreeInstances();
        m_notFreeObjects.clear();
    }
    void Clear() { ClearInstances(); }
    void ClearFreeInstances() { m_freeObjects.clear(); }

private:
    bool m_canGrow;
    std::deque<std::unique_ptr<T>> m_freeObjects;
    std::vector<std::unique_ptr<T>> m_notFreeObjects;
};

}  // namespace smudgery
