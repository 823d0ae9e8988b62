/*
 * Builds meshes from YAML descriptions and checks them by measuring: enclosed volume, triangle
 * direction, stored normals and the outline data in `styles`. The fixture's Build goes straight
 * from text to mesh, while the last two tests go through a scene, because they are about renderers
 * sharing a model and about the errors a scene reports.
 */
#include "engine/render/shapes/MeshBuilder.h"

#include "engine/render/renderers/MeshRenderer.h"
#include "support/EngineTest.h"

namespace smudgery {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class MeshBuilderTest : public EngineTest {
protected:
    static MeshPtr Build(const std::string& yaml) { return ReadAs<MeshPtr>(DataNode::Parse(yaml, "model.yaml")); }

    /// Comes out right only for a closed surface whose triangles all face outward.
    static float Volume(const MeshData& mesh, const Vec3& from) {
        float volume = 0;
        for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh.positions[mesh.triangles[i + k]] - from; };
            // Each triangle forms a tetrahedron with `from`, and its signed volume is added. For a
            // closed surface the parts outside the solid cancel, wherever `from` lies; a hole or a
            // flipped triangle spoils the sum.
            volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
        }
        return volume;
    }
};

TEST_F(MeshBuilderTest, SolidsAreClosedAndFaceOutward) {
    // The volumes follow from the sizes. A capsule of size [2, 4, 2] is a sphere of radius 1,
    // 4.19, plus a cylinder of height 2, 6.28. The extruded outline is a square of area 4 less a
    // notch of 1. The last box is copied 2 * 3 * 2 = 12 times.
    const std::pair<const char*, float> cases[] = {
        {"{shape: Box, size: [1, 2, 3]}", 6},
        {"{shape: Box, size: 2, round: 1, segments: 64}", 4.19f},
        {"{shape: Sphere, size: [2, 4, 1], segments: 64}", 4.19f},
        {"{shape: Capsule, size: [2, 4, 2], segments: 64}", 10.47f},
        {"{shape: Cylinder, size: 2, segments: 64}", 6.28f},
        {"{shape: Cone, size: 2, segments: 64}", 2.09f},
        {"{shape: Torus, size: [3, 1, 3], segments: 64}", 4.44f},
        {"{shape: Lathe, points: [[0, 0], [1, 0], [1, 1], [0, 1]], segments: 64}", 3.14f},
        {"{shape: Extrude, points: [[0, 0], [0, 2], [1, 1], [2, 2], [2, 0]]}", 3},
        {"{shape: Star, size: [2, 2, 1], segments: 4, faceted: true}", 1.41f},
        {"{shape: Box, position: [2, 0, 0], mirror: true, around: 3, repeat: 2, step: [0, 2, 0]}", 12},
    };
    for (const auto& [yaml, volume] : cases) {
        SCOPED_TRACE(yaml);
        const MeshPtr built = Build(yaml);
        const MeshData& mesh = built->Data();
        EXPECT_NEAR(Volume(mesh, {3, 4, 5}), volume, volume * 0.02f);
        for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh.positions[mesh.triangles[i + k]]; };
            // The winding must agree with the stored normal. A triangle without area fails too,
            // since its cross product is zero.
            ASSERT_GT(Dot(Cross(corner(1) - corner(0), corner(2) - corner(0)), mesh.normals[mesh.triangles[i]]), 0);
        }
    }
}

TEST_F(MeshBuilderTest, AStretchedBoxHasAnEvenOutlineWithoutCracks) {
    const MeshPtr mesh = Build("{shape: Box, size: [8, 1, 2]}");
    for (size_t i = 0; i < mesh->Data().positions.size(); ++i) {
        // Corner (4, 0.5, 1) must store (1, 1, 1), not its own stretched direction, so the outline
        // grows equally along each axis. Vertices that share a corner get the same value, so faces
        // do not part there.
        EXPECT_LT(Distance(Vec3(mesh->Data().styles[i]), glm::sign(mesh->Data().positions[i])), 1e-3f);
    }
}

TEST_F(MeshBuilderTest, ChangingOneRenderersMeshLeavesTheModelAlone) {
    OpenScene("objects: {A: {MeshRenderer: {model: test/Bean}}, B: {MeshRenderer: {model: test/Bean}}}");
    // Both renderers use the same model, so OwnMesh must give A a mesh of its own before it is
    // cleared.
    ComponentOn<MeshRenderer>("A").OwnMesh().Clear();
    EXPECT_FALSE(ComponentOn<MeshRenderer>("B").mesh->Data().triangles.empty());
}

TEST_F(MeshBuilderTest, MistakesNameTheFileAndTheWord) {
    WriteAsset("models/Loop.yaml", "parts: [{model: Loop}]");
    const std::pair<const char*, const char*> cases[] = {
        {"model: Nowhere", "Nowhere"},
        {"model: Loop", "holds itself"},
        {"model: {shape: Blob}", "Blob"},
        {"model: {shape: Lathe}", "points"},
        {"material: {_Colour: 1}", "_Colour"},
        {"material: Velvet", "Velvet"},
        {"model: {repeat: 1000, around: 1000}", "copies"},
        {"model: {repeat: 999, parts: [{repeat: 999, parts: [{shape: Box, repeat: 999}]}]}", "vertices"},
    };
    for (const auto& [fields, word] : cases) {
        OpenScene(std::string("objects: {A: {MeshRenderer: {") + fields + "}}}");
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(".yaml:1"), HasSubstr(word))));
    }
}

}  // namespace
}  // namespace smudgery
