/*
 * Passes a drag's start on to subscribers, without the pointer's details.
 */
#include "frontend/widgets/DragDetect.h"

#include "engine/assets/Schema.h"

namespace smudgery {

static const Registration<DragDetect> registration;

void DragDetect::OnBeginDrag(const Pointer&) { onBeginDragEvent.Emit(); }

}  // namespace smudgery
