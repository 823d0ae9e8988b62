/*
 * Finds the control that answers for an object by climbing its parents, passing over disabled
 * controls but stopping at one that is merely not interactable.
 */
#include "engine/ui/controls/Control.h"

#include "engine/assets/Schema.h"

namespace smudgery {

void Control::Describe(Schema<Control>& schema) { schema.Field("interactable", &Control::m_interactable); }

Ref<Control> Control::Around(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        if (auto* control = object->Find<Control>(); control && control->IsEnabled()) return control;
    }
    return nullptr;
}

}  // namespace smudgery
