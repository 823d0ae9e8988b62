/*
 * Ties the authored field names to the members of Shape and reads a shape through that schema.
 */
#include "engine/render/shapes/Shape.h"

#include "engine/assets/Schema.h"

namespace smudgery {

// `written` is the one member left out, since it comes from the node itself and not from a field.
void Shape::Describe(Schema<Shape>& schema) {
    schema.Field("shape", &Shape::shape).Field("size", &Shape::size).Field("round", &Shape::round);
    schema.Field("top", &Shape::top).Field("inner", &Shape::inner).Field("arc", &Shape::arc);
    schema.Field("segments", &Shape::segments).Field("points", &Shape::points).Field("smooth", &Shape::smooth);
    schema.Field("faceted", &Shape::faceted);
    schema.Field("position", &Shape::position).Field("rotation", &Shape::rotation).Field("scale", &Shape::scale);
    schema.Field("color", &Shape::color).Field("topColor", &Shape::topColor).Field("tint", &Shape::tint);
    schema.Field("outline", &Shape::outline);
    schema.Field("mirror", &Shape::mirror).Field("around", &Shape::around);
    schema.Field("repeat", &Shape::repeat).Field("step", &Shape::step);
    schema.Field("parts", &Shape::parts).Field("model", &Shape::model);
}

void Read(const DataNode& node, Shape& shape, const ReadContext& context) {
    TypeOf<Shape>().Read(&shape, node, context);
    // InPlace in MeshBuilder.cpp relies on this to name the shape's node when its surface or its
    // copies can't be made.
    shape.written = node;
}

}  // namespace smudgery
