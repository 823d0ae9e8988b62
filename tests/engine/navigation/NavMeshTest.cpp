#include "engine/navigation/NavMesh.h"

#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace smudgery {
namespace {

/// Two yards that a bridge joins at their north end, an islet, and a wall across most of the west yard.
constexpr const char* kYards = R"(
objects:
  Level: {NavMesh: {agentRadius: 0.6, ground: [Ground], obstacles: [Wall]}}
  West: {position: [-10, -0.5, 0], layer: Ground, BoxCollider: {size: [14, 1, 20]}}
  East: {position: [10, -0.5, 0], layer: Ground, BoxCollider: {size: [14, 1, 20]}}
  Bridge: {position: [0, -0.5, 8], layer: Ground, BoxCollider: {size: [6, 1, 2]}}
  Islet: {position: [10, -0.5, -16], layer: Ground, BoxCollider: {size: [4, 1, 4]}}
  Wall: {position: [-10, 1, 3], layer: Wall, BoxCollider: {size: [3, 2, 14]}}
  Mist: {position: [10, 1, 0], layer: Wall, BoxCollider: {size: 4, isTrigger: true}}
  Crate: {position: [10, 1, 4], layer: Wall, RigidBody: {isKinematic: true}, BoxCollider: {size: 2}}
)";

class NavMeshTest : public EngineTest {
protected:
    NavPath m_path;
};

TEST_F(NavMeshTest, PathsKeepAwayFromWallsAndOpenEdges) {
    OpenScene(kYards);
    ASSERT_TRUE(NavMesh::FindPath({-15, 0, 8}, {10, 0, -8}, m_path));
    EXPECT_TRUE(m_path.complete);
    EXPECT_LT(Distance(m_path.corners.front(), Vec3(-15, 0, 8)), 0.1f);
    EXPECT_LT(Distance(m_path.corners.back(), Vec3(10, 0, -8)), 0.1f);

    constexpr float kClearance = 0.4f;
    float length = 0;
    for (size_t i = 1; i < m_path.corners.size(); ++i) {
        length += Distance(m_path.corners[i - 1], m_path.corners[i]);
        for (float t = 0; t <= 1; t += 0.02f) {
            const Vec3 point = Lerp(m_path.corners[i - 1], m_path.corners[i], t) + kUp;
            ASSERT_TRUE(Physics::OverlapSphere(point, kClearance, LayerMask::Of({"Wall"}), Triggers::Ignore).empty());
            for (const Vec3& side : {kRight, -kRight, kForward, -kForward}) {
                ASSERT_TRUE(Physics::Raycast({point + side * kClearance, -kUp}, 2, LayerMask::Of({"Ground"})));
            }
        }
    }
    EXPECT_LT(length, 57);
}

TEST_F(NavMeshTest, OpenGroundIsCrossedStraightWhateverMovesOrTriggersThere) {
    OpenScene(kYards);
    ASSERT_TRUE(NavMesh::FindPath({9, 0, -9}, {11, 0, 9}, m_path));
    EXPECT_EQ(m_path.corners.size(), 2u);
}

TEST_F(NavMeshTest, GoalsOutOfReachGiveTheNearestPathOrNone) {
    EXPECT_FALSE(NavMesh::FindPath({0, 0, 0}, {1, 0, 0}, m_path)) << "no mesh";
    OpenScene(kYards);
    ASSERT_TRUE(NavMesh::FindPath({10, 0, 0}, {10, 0, -16}, m_path));
    EXPECT_FALSE(m_path.complete);
    EXPECT_NEAR(m_path.corners.back().z, -9.4f, 0.25f);

    ASSERT_TRUE(NavMesh::FindPath({-15, 0, 3}, {-10.5f, 0, 3}, m_path)) << "inside the wall";
    EXPECT_LT(Distance(m_path.corners.back(), Vec3(-12.1f, 0, 3)), 0.3f);

    const std::vector<Vec3> before = m_path.corners;
    EXPECT_FALSE(NavMesh::FindPath({10, 0, 0}, {90, 0, 0}, m_path));
    EXPECT_EQ(m_path.corners, before);
}

TEST_F(NavMeshTest, ImpossibleSettingsAreReportedOnce) {
    OpenScene("objects: {Floor: {BoxCollider: {size: [9, 1, 9]}, NavMesh: {cellSize: 0}}}");
    RunFrames(2);
    EXPECT_FALSE(NavMesh::FindPath({0, 0, 0}, {1, 0, 0}, m_path));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cellSize")));
}

}  // namespace
}  // namespace smudgery
