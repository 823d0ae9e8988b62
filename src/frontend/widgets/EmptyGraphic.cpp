/*
 * Registers the graphic with its base's fields, as it adds none.
 */
#include "frontend/widgets/EmptyGraphic.h"

#include "engine/assets/Schema.h"

namespace smudgery {

static const Registration<EmptyGraphic> registration;

void EmptyGraphic::Describe(Schema<EmptyGraphic>& schema) { schema.Base<Graphic>(); }

}  // namespace smudgery
