#include "engine/scene/Ref.h"

#include <queue>
#include <stdexcept>

#include "engine/assets/Schema.h"

namespace smudgery {
namespace {

detail::Slot s_emptySlot;

// The table outlives every run, so that a Ref kept in a static field stays null in the next one. The lowest free slot
// is always the next to be used, so each run hands out the same slots in the same order.
struct SlotTable {
    std::vector<detail::Slot> slots{1};
    std::priority_queue<uint32_t, std::vector<uint32_t>, std::greater<>> free;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

}  // namespace

detail::Slot* detail::s_slots = &s_emptySlot;

void detail::ThrowNullRef(const std::type_info& type) {
    throw std::runtime_error("use of a null reference to " + NameOf(type));
}

Referent::Referent() {
    SlotTable& table = Table();
    if (table.free.empty()) {
        table.free.push(static_cast<uint32_t>(table.slots.size()));
        table.slots.emplace_back();
        detail::s_slots = table.slots.data();
    }
    const uint32_t slot = table.free.top();
    table.free.pop();
    table.slots[slot].target = this;
    m_handle = {slot, table.slots[slot].generation};
}

Referent::~Referent() { Expire(); }

void Referent::Expire() {
    if (!IsAlive()) return;
    Table().slots[m_handle.slot] = {nullptr, m_handle.generation + 1};
    Table().free.push(m_handle.slot);
}

}  // namespace smudgery
