/*
 * Runs a component's call and logs what it throws with its type and object path.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace smudgery {

template <class Call>
void Component::Guarded(const Call& call) {
    try {
        call();
    } catch (...) {
        Log::CurrentException(TypeName() + " on " + Object().Path());
    }
}

}  // namespace smudgery
