#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace smudgery {

/// For a handful of elements. The lowest priority comes out first, and of equal ones the latest.
template <class T>
class PriorityQueue {
public:
    explicit PriorityQueue(size_t capacity = 0) {
        mPriorities.reserve(capacity);
        mObjects.reserve(capacity);
    }

    void enqueue(int priority, T element) {
        const auto place = std::ranges::lower_bound(mPriorities, priority);
        mObjects.insert(mObjects.begin() + (place - mPriorities.begin()), std::move(element));
        mPriorities.insert(place, priority);
    }

    /// An empty queue gives a default element, and leaves `priority` alone.
    T dequeueFirst(int& priority) {
        if (isEmpty()) return {};
        priority = mPriorities.front();
        return TakeAt(0);
    }

    /// Takes out the first element that matches, if any does.
    template <class Matches>
    std::optional<T> Take(const Matches& matches) {
        const auto element = std::ranges::find_if(mObjects, matches);
        if (element == mObjects.end()) return std::nullopt;
        return TakeAt(element - mObjects.begin());
    }

    bool isEmpty() const { return mObjects.empty(); }
    const std::vector<T>& Objects() const { return mObjects; }

    void Clear() {
        mPriorities.clear();
        mObjects.clear();
    }

private:
    T TakeAt(std::ptrdiff_t index) {
        T element = std::move(mObjects[index]);
        mObjects.erase(mObjects.begin() + index);
        mPriorities.erase(mPriorities.begin() + index);
        return element;
    }

    // Parallel, by ascending priority.
    std::vector<int> mPriorities;
    std::vector<T> mObjects;
};

}  // namespace smudgery
