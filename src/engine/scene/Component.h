#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace smudgery {

class Collider;
struct Contact;
template <class T>
class Schema;

enum class TouchPhase { Begin, Stay, End };

/// Behaviour attached to a scene object. Any of its calls may create, deactivate or destroy anything, itself included.
///
/// A component that is authored or copied has a `static void Describe(Schema<T>&)` and a `Registration<T>` in its
/// source file (see Schema.h). Object() is available from OnCreate on, not in the constructor.
class Component : public Referent {
public:
    SceneObject& Object() const { return *m_object; }
    /// The class's name without its namespace.
    std::string TypeName() const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return m_running; }

    /// Removes this component, but not its object, when the frame ends or after so many scaled seconds.
    void Destroy(float delay = 0);

    template <class T>
    Ref<T> Get() const {
        return m_object->Get<T>();
    }

    /// Runs the routine up to its first wait. It ends when the object is deactivated or the component destroyed, but
    /// not when the component is disabled. Nothing starts on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// For the physics: passes a contact or a trigger overlap on to the matching call below.
    void Deliver(TouchPhase phase, const Contact& contact);
    void Deliver(TouchPhase phase, Collider& other);

private:
    friend class SceneObject;
    friend class StepLists;
    friend class World;

    /// Lower steps first; equal ones step in the order of their creation.
    virtual int StepOrder() const { return 0; }

    /// Once, when the object is first active in the hierarchy, even on a disabled component. Authored fields are set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step of any kind.
    virtual void OnFirstFrame() {}
    // The defaults of these three take the component off that step's list.
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnLateFrame();
    virtual void OnDisable() {}
    /// Only after OnCreate.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    // These reach disabled components too, as long as their object is active.
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    virtual void OnTriggerBegin(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerEnd(Collider& /*other*/) {}

    /// Makes the lifecycle calls that the current state of the component and its object asks for.
    void SyncLifecycle();
    /// Makes the last lifecycle calls.
    void Retire();
    /// Runs `call`; an exception that leaves it is logged.
    template <class Call>
    void Guarded(const Call& call);

    SceneObject* m_object = nullptr;
    uint64_t m_serial = 0;
    uint8_t m_unusedSteps = 0;
    uint8_t m_listedSteps = 0;
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_started = false;
    bool m_retired = false;
};

}  // namespace smudgery
