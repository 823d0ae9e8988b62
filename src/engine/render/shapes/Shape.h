#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Codec.h"

namespace smudgery {

/// Round shapes stand on the y axis. Disc, Ring and Plane lie flat and face up; Quad, Extrude and Star stand in the
/// xy plane and face back (-z), toward a camera that looks forward.
enum class ShapeKind {
    Group,
    Box,
    Sphere,
    Capsule,
    Cylinder,
    Cone,
    Torus,
    Lathe,
    Extrude,
    Star,
    Disc,
    Ring,
    Plane,
    Quad
};

/// One part of a model, centred on its position. docs/authoring/graphics.md tells which kind reads what.
struct Shape {
    static void Describe(Schema<Shape>& schema);

    ShapeKind shape = ShapeKind::Group;
    /// Of the box that the shape fills.
    Vec3 size{1};
    /// The radius of the edges.
    float round = 0;
    /// The width of a cylinder's top as a share of its foot's.
    float top = 1;
    /// A ring's hole, or a star's waist, as a share of the whole.
    float inner = 0.5f;
    /// How far a round shape goes about its axis, centred on forward.
    float arc = 360;
    /// To a full turn, or a star's tips. 0 chooses by size.
    int segments = 0;
    /// A lathe's (radius, y) from the bottom up, or an extrusion's (x, y) outline.
    std::vector<Vec2> points;
    /// How many times the corners of `points` are cut.
    int smooth = 0;
    bool faceted = false;

    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    /// Unset: as the group, or else white.
    std::optional<Color> color;
    /// Multiplies the width of the outline, also of the parts inside.
    float outline = 1;
    /// When set, the colour runs from `color` at the foot to this at the top.
    std::optional<Color> topColor;
    /// Whether the material's "_Color" multiplies the part. Unset: as the group, or else only when it has no colour.
    std::optional<bool> tint;

    /// Adds a mirror image across x = 0.
    bool mirror = false;
    /// So many copies, evenly turned about the y axis.
    int around = 1;
    /// So many copies, each `step` further on.
    int repeat = 1;
    Vec3 step;

    std::vector<Shape> parts;
    /// The resource path of a model to hold as one more part.
    std::string model;

    /// Where it was written, so that a mistake in it is named there; nothing for a shape made in code.
    std::optional<DataNode> written;
};

void Read(const DataNode& node, Shape& shape, const ReadContext& context);

}  // namespace smudgery
