/*
 * Flattens a tree of shapes into one mesh. AddShape builds a shape's own surface, paints it,
 * gathers its parts and its model into the same local mesh, and then stamps that mesh into the
 * parent's once per copy, so a copy carries its whole content. Colour, tint, outline and depth
 * travel down in Inherited. Mistakes travel up as AssetError: those of a written shape point at
 * its node, and the others stay UnplacedError until Read names the node that asked for the mesh.
 */
#include "engine/render/shapes/MeshBuilder.h"

#include "engine/assets/Assets.h"
#include "engine/core/Service.h"
#include "engine/render/shapes/Solids.h"

namespace smudgery {
namespace {

constexpr const char* kModelFolder = "models";
/// Deeper than this, a model must be holding itself.
constexpr int kDeepestNesting = 24;
constexpr int kMostCopies = 1000;
/// Copies of copies multiply.
constexpr size_t kMostVertices = 500'000;

/// A mistake that lies in no one shape, such as a model that holds itself: it is named where the mesh is asked for.
class UnplacedError : public AssetError {
public:
    using AssetError::AssetError;
};

struct Models {
    std::unordered_map<std::string, MeshPtr> byPath;
};

/// What a part takes over from the groups around it.
struct Inherited {
    std::optional<Color> color;
    float outline = 1;
    std::optional<bool> tint;
    int depth = 0;
};

// Runs before the parts are added, so the gradient spans this shape's own surface and not theirs.
// A Group has no vertices here and is left alone. The tint default looks at both colours: an
// uncoloured part in a red group is not tinted.
void Paint(MeshData& surface, const Shape& shape, const Inherited& outer) {
    float low = INFINITY, high = -INFINITY;
    for (const Vec3& position : surface.positions) {
        low = std::min(low, position.y);
        high = std::max(high, position.y);
    }
    const Color foot = shape.color.value_or(outer.color.value_or(kWhite));
    const Color top = shape.topColor.value_or(foot);
    const bool tinted = shape.tint.value_or(outer.tint.value_or(!shape.color && !outer.color));
    for (size_t i = 0; i < surface.positions.size(); ++i) {
        surface.colors[i] = Lerp(foot, top, InverseLerp(low, high, surface.positions[i].y));
        surface.styles[i] = Vec4(Vec3(surface.styles[i]) * (outer.outline * shape.outline), tinted ? 1 : 0);
    }
}

/// The pose of each copy.
std::vector<Mat4> Placements(const Shape& shape) {
    // Dividing keeps the product from overflowing, and the first test keeps the divisor from being
    // zero. With `around` 3 the quotient is 333, so a `repeat` of 334 is refused. Mirror images
    // are not counted.
    if (std::min(shape.repeat, shape.around) < 1 || shape.repeat > kMostCopies / shape.around) {
        throw AssetError(fmt::format("'repeat' and 'around' must make between 1 and {} copies", kMostCopies));
    }
    std::vector<Mat4> placements;
    for (int turn = 0; turn < shape.around; ++turn) {
        const Mat4 turned =
            glm::mat4_cast(Euler(0, 360 * static_cast<float>(turn) / static_cast<float>(shape.around), 0));
        for (int copy = 0; copy < shape.repeat; ++copy) {
            const Vec3 position = shape.position + shape.step * static_cast<float>(copy);
            // The turn is applied last, so `position` and `step` swing about the y axis together
            // with the shape.
            placements.push_back(turned * Compose(position, shape.rotation, shape.scale));
            if (shape.mirror) placements.push_back(Compose(Vec3(0), Quat(), {-1, 1, 1}) * placements.back());
        }
    }
    return placements;
}

Shape ReadModel(const std::string& path) {
    if (!Assets::Exists(kModelFolder, path)) throw UnplacedError("unknown model '" + path + "'");
    return ReadAs<Shape>(Assets::Document(kModelFolder, path));
}

/// What `make` returns; a mistake that it finds in the shape is named where the shape is written.
template <class Make>
auto InPlace(const Shape& shape, const Make& make) {
    try {
        return make();
    } catch (const AssetError& error) {
        if (!shape.written) throw UnplacedError(error.what());
        shape.written->Fail(error.what());
    }
}

void AddShape(MeshData& mesh, const Shape& shape, const Mat4& matrix, const Inherited& outer) {
    // The outermost shape has depth 0, so depth 24 still passes and 25 throws; a model that names
    // itself would otherwise recurse without end.
    if (outer.depth > kDeepestNesting) throw UnplacedError("a model holds itself");
    MeshData one = InPlace(shape, [&] { return SurfaceOf(shape); });
    Paint(one, shape, outer);

    // Outline widths multiply on the way down, 2 around 0.5 giving 1, while a colour or tint of
    // the shape's own replaces the outer one. `topColor` is not passed on.
    const Inherited inner{shape.color ? shape.color : outer.color, outer.outline * shape.outline,
                          shape.tint ? shape.tint : outer.tint, outer.depth + 1};
    for (const Shape& part : shape.parts) AddShape(one, part, Mat4(1), inner);
    if (!shape.model.empty()) AddShape(one, ReadModel(shape.model), Mat4(1), inner);
    const std::vector<Mat4> placements = InPlace(shape, [&] { return Placements(shape); });
    // Tested before the copies are made: 1000 copies of 600 vertices are refused without appending
    // one.
    if (mesh.positions.size() + placements.size() * one.positions.size() > kMostVertices) {
        throw UnplacedError(fmt::format("the model has more than {} vertices", kMostVertices));
    }
    for (const Mat4& placement : placements) mesh.Append(one, matrix * placement);
}

}  // namespace

MeshBuilder& MeshBuilder::Add(const Shape& shape, const Mat4& matrix) {
    AddShape(m_data, shape, matrix, {});
    return *this;
}

MeshBuilder& MeshBuilder::Add(const Mesh& mesh, const Mat4& matrix, const Color& color) {
    m_data.Append(mesh.Data(), matrix, color);
    return *this;
}

MeshBuilder& MeshBuilder::AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& color) {
    // The cross product of the diagonals gives one normal for the whole face, even if two
    // neighbouring corners coincide.
    const MeshData quad{.positions = {a, b, c, d},
                        .normals = std::vector(4, Normalized(Cross(c - a, d - b))),
                        .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                        .triangles = {0, 1, 2, 0, 2, 3}};
    m_data.Append(quad, Mat4(1), color);
    return *this;
}

MeshPtr MeshBuilder::Build() { return std::make_shared<Mesh>(std::exchange(m_data, {})); }

MeshPtr LoadModel(const std::string& path) {
    auto& byPath = Service<Models>().byPath;
    if (const auto found = byPath.find(path); found != byPath.end()) return found->second;
    // Stored after it is built, so a failed load leaves no entry and the next call tries again.
    MeshPtr mesh = MeshBuilder().Add(ReadModel(path)).Build();
    return byPath[path] = std::move(mesh);
}

void Read(const DataNode& node, MeshPtr& mesh, const ReadContext&) {
    Shape shape;
    if (node.IsMap()) shape = ReadAs<Shape>(node);
    // The list becomes the parts of a default shape, which is a Group and has no `written`; its
    // own mistakes therefore arrive below as UnplacedError.
    if (node.IsList()) shape.parts = ReadAs<std::vector<Shape>>(node);
    try {
        mesh = node.IsNull() ? nullptr : node.IsScalar() ? LoadModel(node.Text()) : MeshBuilder().Add(shape).Build();
    } catch (const UnplacedError& error) {
        // Any other mistake names its own place, such as a shape in a model file, and is one mistake however many
        // things wear the model.
        node.Fail(error.what());
    }
}

}  // namespace smudgery
