#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace smudgery {

/// A small map that keeps its entries in the order in which their keys first came.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) (*this)[entry.first] = entry.second;
    }

    /// Null when the key is absent.
    const Value* Find(const Key& key) const {
        for (const Entry& entry : m_entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    /// Adds a default value when the key is absent.
    Value& operator[](const Key& key) {
        for (Entry& entry : m_entries) {
            if (entry.first == key) return entry.second;
        }
        return m_entries.emplace_back(key, Value{}).second;
    }

    bool contains(const Key& key) const { return Find(key) != nullptr; }
    bool empty() const { return m_entries.empty(); }
    size_t size() const { return m_entries.size(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> m_entries;
};

}  // namespace smudgery
