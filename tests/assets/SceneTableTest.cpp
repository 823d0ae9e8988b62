/*
 * Checks that the asset table lists a scene for each value of the flow's scene enum from 1 up to,
 * but not including, COUNT.
 */
#include "engine/assets/Assets.h"
#include "support/GameTest.h"

namespace smudgery {
namespace {

using SceneTableTest = GameTest;

TEST_F(SceneTableTest, EverySceneThatTheFlowNamesExists) {
    for (int scene = 1; scene < static_cast<int>(FlowManager::SCENE::COUNT); ++scene) {
        EXPECT_THAT(Assets::SceneNames(),
                    testing::Contains(FlowManager::GetSceneString(static_cast<FlowManager::SCENE>(scene))));
    }
}

}  // namespace
}  // namespace smudgery
