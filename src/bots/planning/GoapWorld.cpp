/*
 * Keeps a world's facts as a short unsorted list that reads and writes search from the front.
 * SetValue overwrites a known key and appends only a new one, so a key occurs at most once.
 */
#include "bots/planning/GoapWorld.h"

namespace smudgery {
namespace {

template <class Facts>
auto* FindValue(Facts& facts, int key) {
    const auto fact = std::ranges::find(facts, key, &std::pair<int, bool>::first);
    return fact == facts.end() ? nullptr : &fact->second;
}

}  // namespace

void GoapWorld::SetValue(int key, bool value) {
    if (bool* known = FindValue(m_boolValues, key)) {
        *known = value;
    } else {
        m_boolValues.emplace_back(key, value);
    }
}

bool GoapWorld::GetValue(int key, bool fallback) const {
    const bool* known = FindValue(m_boolValues, key);
    return known ? *known : fallback;
}

bool GoapWorld::HasValue(int key) const { return FindValue(m_boolValues, key) != nullptr; }

void GoapWorld::SetValues(const GoapWorld& other) {
    for (const auto& [key, value] : other.m_boolValues) SetValue(key, value);
}

void GoapWorld::Clean() {
    m_boolValues.clear();
    m_agentPosition = {};
}

bool GoapWorld::Fulfills(const GoapWorld& target) const {
    // The fallback is the opposite of the wanted value, so an absent fact fails: wanting false, it
    // reads true. An empty target is fulfilled by any world.
    return std::ranges::all_of(target.m_boolValues,
                               [this](const auto& fact) { return GetValue(fact.first, !fact.second) == fact.second; });
}

}  // namespace smudgery
