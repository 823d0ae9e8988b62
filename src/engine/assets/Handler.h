#pragma once

#include <functional>
#include <vector>

#include "engine/assets/Schema.h"

namespace smudgery {

/// Calls that authored data binds by name: "Object.Action", "Object.Action(argument)", or a list of those. The action
/// is one that a component of that object describes, or `SetActive(true|false)`. ".Action" means the owner's object.
class Handler {
public:
    /// Makes the calls in order; one whose target is gone is skipped.
    void Invoke() const;
    bool IsEmpty() const { return m_calls.empty(); }

    /// Calls "Action" or "Action(argument)" on the object. Throws AssetError when it has no such action.
    static void Send(SceneObject& object, const DataNode& call);

    friend void Read(const DataNode& node, Handler& handler, const ReadContext& context);
    friend void Repoint(Handler& handler, const CopyMap& copies);

private:
    struct Call {
        Ref<Referent> target;
        TypeInfo::Call action;

        void Run() const;
    };

    static Call Bind(SceneObject& object, const DataNode& call, const ReadContext& context);

    std::vector<Call> m_calls;
};

}  // namespace smudgery
