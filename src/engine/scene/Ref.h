#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace smudgery {

class Referent;

/// A slot and a generation: what a Ref holds. It keeps its value after the target is gone, so it can key a map.
struct Handle {
    uint32_t slot = 0;
    uint32_t generation = 0;

    auto operator<=>(const Handle&) const = default;
};

namespace detail {

struct Slot {
    Referent* target = nullptr;
    uint32_t generation = 0;
};

/// Slot 0 stays empty, so that a default Handle needs no special case.
extern Slot* s_slots;

inline Referent* Resolve(Handle handle) {
    const Slot& slot = s_slots[handle.slot];
    return slot.generation == handle.generation ? slot.target : nullptr;
}

[[noreturn]] void ThrowNullRef(const std::type_info& type);

}  // namespace detail

/// Whatever a Ref can point at: scene objects and components.
class Referent {
public:
    Referent();
    virtual ~Referent();
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;

    Handle Id() const { return m_handle; }
    /// False once destroyed. The memory stays valid until the frame ends, so `this` never dangles inside a call.
    bool IsAlive() const { return detail::Resolve(m_handle) != nullptr; }

protected:
    /// Turns every Ref to this into null.
    void Expire();

private:
    Handle m_handle;
};

/// A reference to a scene object or component that is null once its target is destroyed. Using a null one throws.
/// T may be incomplete wherever the Ref is only stored, copied, compared or tested.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : m_handle(target ? target->Id() : Handle{}) {}
    template <class U>
    requires std::derived_from<U, Referent> && std::convertible_to<U*, T*> Ref(U& target) : m_handle(target.Id()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : m_handle(other.Id()) {}

    /// Null when the target is gone.
    T* Get() const { return static_cast<T*>(detail::Resolve(m_handle)); }
    T& operator*() const {
        T* target = Get();
        if (!target) detail::ThrowNullRef(typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return detail::Resolve(m_handle) != nullptr; }

    /// The target as a U; null when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(detail::Resolve(m_handle));
    }

    Handle Id() const { return m_handle; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return detail::Resolve(m_handle) == detail::Resolve(other.Id());
    }
    bool operator==(const Referent* other) const { return detail::Resolve(m_handle) == other; }

private:
    Handle m_handle;
};

}  // namespace smudgery
