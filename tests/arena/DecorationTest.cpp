/*
 * Opens small scenes with plants, a seeder or a butterfly, lets time pass and checks the meshes
 * and positions that result. Movement and growth depend on time or distance, so each check follows
 * a run of frames or a stride chosen to fall before or after a limit.
 */
#include "arena/GrassManager.h"
#include "arena/decoration/ButterFly.h"
#include "arena/decoration/Plant.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "support/GameTest.h"

namespace smudgery {
namespace {

using DecorationTest = GameTest;

TEST_F(DecorationTest, APlantUnrollsOnceIntoAnUprightBlade) {
    OpenScene(R"(
objects:
  Blade: {MeshRenderer: {}, Plant: {m_baseSize: 2, m_height: 3, m_defintion: 9, m_growDuration: 1}}
  Sudden: {MeshRenderer: {}, Plant: {m_defintion: 1, m_growDuration: 0}}
  Bare: {MeshRenderer: {model: {shape: Box}}, Plant: {m_defintion: 0}}
)");
    const auto meshOf = [](const char* name) -> const Mesh& { return *ComponentOn<MeshRenderer>(name).mesh; };
    RunSeconds(0.5f);
    // Halfway through its growth of 1 second, part of the blade is still curled out of the upright
    // plane.
    EXPECT_TRUE(std::ranges::any_of(meshOf("Blade").Data().positions, [](const Vec3& v) { return v.z < -0.5f; }));

    // 0.5 + 0.6 seconds is just past the end of growth.
    RunSeconds(0.6f);
    const MeshData& blade = meshOf("Blade").Data();
    ASSERT_EQ(blade.positions.size(), 20u);
    // The base is 2 wide, so its first corner lies at x = 1.
    EXPECT_EQ(blade.positions.front(), Vec3(1, 0, 0));
    EXPECT_LT(Distance(blade.positions.back(), Vec3(-0.5f, 5.4f, 0)), 1e-4f);
    EXPECT_EQ(meshOf("Sudden").Data().positions.back().y, 1);
    EXPECT_THAT(meshOf("Bare").Data().triangles, testing::IsEmpty());

    // A grown plant must leave its mesh alone; a rebuild in each frame would raise the version.
    const uint32_t version = meshOf("Blade").Version();
    RunFrames(3);
    EXPECT_EQ(meshOf("Blade").Version(), version);
}

TEST_F(DecorationTest, ASeederDropsOnePlantForEachStrideAndRegrowsWitheredOnes) {
    WriteAsset("templates/Weed.yaml", "{MeshRenderer: {}, Plant: {m_growDuration: 0.2}, PoolReturn: {}}");
    OpenScene("objects: {Sower: {PlantSeeder: {m_plant: '@Weed', m_plantDistance: 0.5}}}");
    const auto plantsAfter = [&](float stride) {
        ObjectNamed("Sower").Translate(kRight * stride);
        RunFrames();
        return Scene::FindAll<Plant>();
    };
    EXPECT_EQ(plantsAfter(0).size(), 0u);
    EXPECT_EQ(plantsAfter(0.4f).size(), 0u);
    // 0.4 + 0.4 passes the distance of 0.5, where 0.4 alone didn't.
    EXPECT_EQ(plantsAfter(0.4f).size(), 1u);
    // A stride of 1.75 covers the distance three times, yet adds a single plant.
    for (size_t count = 2; count <= 12; ++count) EXPECT_EQ(plantsAfter(1.75f).size(), count);

    RunSeconds(0.5f);
    const Ref<Plant> withered = Scene::FindFirst<Plant>();
    // An inactive plant counts as withered; the next stride must bring it back near the seeder.
    withered->Object().SetActive(false);
    plantsAfter(1);
    EXPECT_TRUE(withered->IsActiveAndEnabled());
    EXPECT_LE(Distance(withered->Object().Position(), ObjectNamed("Sower").Position()), 5);
}

TEST_F(DecorationTest, AButterflyWaitsWhereItIsPlacedAndThenKeepsToThePaint) {
    OpenScene("{base: BareGrid, objects: {Moth: {position: [10.5, 0, 5.5], ButterFly: {}}}}");
    const SceneObject& moth = ObjectNamed("Moth");
    RunSeconds(4);
    // With no paint about, it hovers over its own tile, at a height of 1.
    EXPECT_LT(Distance(moth.Position(), Vec3(10.5f, 1, 5.5f)), 0.01f);
    EXPECT_GT(moth.Up().y, 0.99f);

    // Paints the neighbouring tile, one unit along x, so the moth also has to turn that way.
    GrassManager::instance->PlantPatch(Vec3(11.5f, 0, 5.5f), 0, 1, -1);
    RunSeconds(4);
    EXPECT_LT(Distance(moth.Position(), Vec3(11.5f, 1, 5.5f)), 0.01f);
    EXPECT_GT(moth.Forward().x, 0.95f);

    // Takes indices in the grid, not world units: tile (30, 32) is the one around x = 2.5, z =
    // 0.5.
    moth.Get<ButterFly>()->SetCurrentTilePosition(30, 32);
    RunSeconds(4);
    EXPECT_LT(Distance(moth.Position(), Vec3(2.5f, 1, 0.5f)), 0.01f);
}

}  // namespace
}  // namespace smudgery
