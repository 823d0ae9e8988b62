/*
 * Drops splats onto a flat floor and checks them in three places: the mask at a point, the scores,
 * and the drawn picture. A drop only queues a splat; the following frames paint it and the scores
 * come after, so a test has to run frames between Drop and a check. OpenFloor must come before
 * both, as it creates the shapes that Drop looks up by name.
 */
#include "arena/projection/SplatCreator.h"
#include "arena/projection/SplatManager.h"
#include "arena/projection/SplatManagerSystem.h"
#include "engine/render/Drawing.h"
#include "engine/render/Screen.h"
#include "match/GameManager.h"
#include "support/GameTest.h"

namespace smudgery {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class ProjectionTest : public GameTest {
protected:
    ProjectionTest() {
        // Two shapes side by side: a whole square, and the left half of one.
        WriteAsset("icons/Atlas.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="128">
                                           <rect width="192" height="128" fill="#FFFFFF"/></svg>)");
        Screen::SetSize({160, 160});
    }

    /// A floor of 16 by 16 that fills the layout and the screen, so that a score of 1 is 16 square units.
    void OpenFloor(const std::string& moreObjects = {}) {
        OpenScene(R"(
base: BareGrid
objects:
  Match: {position: [0, 10, 0], rotation: [90, 0, 0], Camera: {orthographic: true, orthographicSize: 8}}
  Projector: {SplatManager: {sizeX: 256, sizeY: 256, splatTexture: Atlas, splatsX: 2, splatsY: 1}}
  Floor: {base: Developer/SplatSurface, scale: [16, 1, 16]}
  Square: {SplatCreator: {m_splatObject: ., m_splatsX: 2}}
  Half: {SplatCreator: {m_splatObject: ., m_splatsX: 2, m_splattype: [1, 0]}}
)" + moreObjects);
        RunFrames();
    }

    static void Drop(std::string_view shape, const Vec3& position, float size, const Vec4& mask) {
        // Place and size are set before AddSplat because one object serves for many drops; the
        // twelve in a row below show that a queued splat keeps the place it was dropped at.
        ObjectNamed(shape).SetPosition(position);
        ComponentOn<SplatCreator>(shape).m_splatScale = size;
        ComponentOn<SplatCreator>(shape).AddSplat(mask);
    }

    std::vector<float> PaintedAreas() {
        RunSeconds(1.5f);
        std::vector<float> areas = GameManager::instance->m_scores;
        for (float& area : areas) area *= 16;
        return areas;
    }

    static auto About(float area) { return FloatNear(area, 0.5f); }
    static Vec4 MaskAt(float x, float z) {
        return SplatManager::Instance->GetMaskOnUVCoordinate(Vec2(x, z) / 16.0f + 0.5f);
    }
    static SplatManagerSystem& Splats() { return SplatManagerSystem::instance(); }
};

TEST_F(ProjectionTest, SplatsShowOnTheSurfaceAndScoreTheAreaTheyCover) {
    OpenFloor();
    // The camera shows 16 units across 160 pixels, ten to a unit, with the origin in the middle:
    // pixel (50, 110) is the floor at (-3, 3), and (110, 50) is (3, -3).
    const Color bare = Drawing::Capture().At(50, 110);

    Drop("Square", {-3, 0, 3}, 6, SplatManager::RED_MASK);
    EXPECT_THAT(PaintedAreas(), ElementsAre(0, About(36), 0, 0));
    EXPECT_EQ(MaskAt(-3, 3), SplatManager::RED_MASK);
    EXPECT_EQ(MaskAt(-3, -3), Vec4(0));
    const Picture picture = Drawing::Capture();
    EXPECT_LT(picture.At(50, 110).g, bare.g / 2);
    EXPECT_EQ(picture.At(110, 50).ToHex(), bare.ToHex());

    // The blue square spans x from -2 to 2 and the red one ends at 0, so 2 * 4 = 8 units change
    // colour and red keeps 36 - 8 = 28.
    Drop("Square", {0, 0, 3}, 4, SplatManager::BLUE_MASK);     // Half of it covers the red.
    Drop("Half", {4, 0, -4}, 4, SplatManager::YELLOW_MASK);    // The other shape of the atlas.
    Drop("Square", {-4, 3, -4}, 4, SplatManager::GREEN_MASK);  // Too high to reach the floor.
    Drop("Square", {-4, 0, -4}, 0, SplatManager::GREEN_MASK);
    EXPECT_THAT(PaintedAreas(), ElementsAre(About(8), About(28), 0, About(16)));
}

TEST_F(ProjectionTest, PaintsTenSplatsAFrameOldestFirst) {
    OpenFloor();
    for (int i = 0; i < 12; ++i) Drop("Square", {i - 6, 0, 0}, 1, SplatManager::GREEN_MASK);
    RunFrames();
    // One frame paints the drops i = 0 to 9, which lie at x = -6 to 3. The one at x = 4 is the
    // eleventh and has to wait.
    EXPECT_EQ(MaskAt(3, 0), SplatManager::GREEN_MASK);
    EXPECT_EQ(MaskAt(4, 0), Vec4(0));
    EXPECT_THAT(PaintedAreas(), ElementsAre(0, 0, About(12), 0));
}

TEST_F(ProjectionTest, ASecondManagerLeavesTheFirstItsWork) {
    OpenFloor();
    Drop("Square", {}, 4, SplatManager::RED_MASK);
    const Ref<SplatManager> second = SceneObject::Create("Second").Add<SplatManager>();
    EXPECT_THAT(PaintedAreas(), ElementsAre(0, About(16), 0, 0));
    // The extra manager has removed itself, which empties the reference, and the floor isn't
    // registered a second time.
    EXPECT_FALSE(second);
    EXPECT_EQ(Splats().splatsX, 4);
    EXPECT_EQ(Splats().m_Renderers.size(), 1u);
}

TEST_F(ProjectionTest, NothingOfAnEarlierSceneIsBakedOrPainted) {
    OpenFloor("  Unmapped: {MeshRenderer: {model: {shape: Plane}}, SplatReciever: {}}");
    EXPECT_EQ(Splats().m_Renderers.size(), 1u);
    // No frame follows this drop, so the splat is still waiting when the next scene opens and must
    // be lost with the old one.
    Drop("Square", {}, 4, SplatManager::RED_MASK);

    OpenFloor();
    EXPECT_THAT(Splats().m_RendererAray, ElementsAre(ElementsAre(testing::IsTrue())));
    EXPECT_THAT(PaintedAreas(), testing::Each(0));
}

}  // namespace
}  // namespace smudgery
