#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

/// A trigger that flings whatever enters it along its up axis.
class Pusher : public Component {
public:
    static void Describe(Schema<Pusher>& schema);

    float pushForce = 10;

private:
    void OnTriggerBegin(Collider& other) override;
};

}  // namespace smudgery
