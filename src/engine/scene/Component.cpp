/*
 * Turns changes of a component's state into its lifecycle calls. SetEnabled and Retire change a
 * flag first and then let SyncLifecycle compare what should be running with `m_running`. Touches
 * pass through Deliver, which drops them before creation, after retirement and on an inactive
 * object.
 */
#include "engine/scene/Component.h"

#include "engine/assets/Schema.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/World.h"

namespace smudgery {

std::string Component::TypeName() const { return NameOf(typeid(*this)); }

void Component::SetEnabled(bool enabled) {
    // Before creation the flag is just stored; SyncLifecycle reads it once the object is active.
    if (std::exchange(m_enabled, enabled) != enabled && m_created) SyncLifecycle();
}

void Component::Destroy(float delay) { World::Current().DestroyLater(*this, delay); }

RoutineHandle Component::StartRoutine(Routine routine) {
    return World::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { World::Current().Routines().StopAll(*this); }

void Component::Deliver(TouchPhase phase, const Contact& contact) {
    if (!m_created || m_retired || !m_object->IsActive()) return;
    Guarded([&] {
        switch (phase) {
            case TouchPhase::Begin: return OnContactBegin(contact);
            case TouchPhase::Stay: return OnContactStay(contact);
            case TouchPhase::End: return OnContactEnd(contact);
        }
    });
}

void Component::Deliver(TouchPhase phase, Collider& other) {
    if (!m_created || m_retired || !m_object->IsActive()) return;
    Guarded([&] {
        switch (phase) {
            case TouchPhase::Begin: return OnTriggerBegin(other);
            case TouchPhase::Stay: return OnTriggerStay(other);
            case TouchPhase::End: return OnTriggerEnd(other);
        }
    });
}

// An override that calls this base version marks its step as unused too.
void Component::OnPhysicsStep() { m_unusedSteps |= BitOf(Step::Physics); }
void Component::OnFrame() { m_unusedSteps |= BitOf(Step::Frame); }
void Component::OnLateFrame() { m_unusedSteps |= BitOf(Step::Late); }

void Component::SyncLifecycle() {
    if (!m_created && !m_retired && m_object->IsActive()) {
        // Set before the call, so that a SyncLifecycle from within OnCreate can't create twice.
        m_created = true;
        Guarded([&] { OnCreate(); });
    }

    // Worked out after OnCreate, which may itself have disabled or retired the component.
    const bool running = m_created && !m_retired && m_enabled && m_object->IsActive();
    if (std::exchange(m_running, running) == running) return;
    if (running) {
        World::Current().Steps().Add(*this);
        Guarded([&] { OnEnable(); });
    } else {
        Guarded([&] { OnDisable(); });
    }
}

void Component::Retire() {
    if (std::exchange(m_retired, true)) return;
    // With `m_retired` set, nothing counts as running, so a running component gets OnDisable
    // before OnDestroy.
    SyncLifecycle();
    if (m_created) Guarded([&] { OnDestroy(); });
}

}  // namespace smudgery
