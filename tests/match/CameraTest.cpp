#include "arena/trees/Tree.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "match/cameras/CameraManager.h"
#include "support/MatchTest.h"

namespace smudgery {
namespace {

using MatchCameraTest = MatchTest;

TEST_F(MatchCameraTest, AMapViewIsOnDuringPlayAndMakesWayOnlyAtTheEndOfTicTacToe) {
    for (const auto& [map, staysOn] : {std::pair("TheFort_PaintMode", true), {"TicTacToe", false}}) {
        StartMatch(map,
                   "Cameras: {CameraManager: {m_gameExtraCameras: [MapView]}, "
                   "children: {MapView: {Camera: {enabled: false}, Map: {}}}}");
        const Camera& view = ComponentOn<Camera>("MapView");
        EXPECT_TRUE(view.IsActiveAndEnabled());
        Match().ExitGame(true);
        EXPECT_EQ(view.IsActiveAndEnabled(), staysOn);
        CameraManager::instance->EnableLoadingCamera();
        EXPECT_FALSE(view.IsActiveAndEnabled());
    }
}

TEST_F(MatchCameraTest, TheTicTacToeEndViewShowsTheWholeBoardOnEveryScreen) {
    constexpr float kPatchHalf = 2;
    for (const Vec2i& size : {Vec2i{1280, 720}, Vec2i{2400, 1080}, Vec2i{1024, 768}, Vec2i{720, 1280}}) {
        StartMatch("TicTacToe");
        Screen::SetSize(size);
        Vec3 low(1e9f), high(-1e9f);
        for (const Ref<Tree>& totem : Scene::FindAll<Tree>()) {
            low = glm::min(low, totem->Object().Position());
            high = glm::max(high, totem->Object().Position());
        }
        // The camera leaves from a corner of the board.
        Match().m_player->Object().SetPosition({high.x, 0, low.z});
        RunFrames(2);
        Match().ExitGame(true);
        // The curtain over the results begins to fall as the camera leaves, so the board is seen on the way.
        RunSeconds(2.6f);
        const Camera& camera = *CameraManager::instance->GetGameCamera();
        // The outer edges of the outer patches.
        low -= Vec3(kPatchHalf, 0, kPatchHalf);
        high += Vec3(kPatchHalf, 0, kPatchHalf);
        for (const Vec3& corner :
             {Vec3(low.x, 0, low.z), Vec3(high.x, 0, low.z), Vec3(low.x, 0, high.z), Vec3(high.x, 0, high.z)}) {
            const Vec3 seen = camera.WorldToScreenPoint(corner);
            EXPECT_TRUE(seen.x > 0 && seen.x < size.x && seen.y > 0 && seen.y < size.y)
                << size.x << "x" << size.y << ": " << seen.x << ", " << seen.y;
        }
    }
}

TEST_F(MatchCameraTest, TheFreeCameraFliesByKeysAndTurnsWithTheMouse) {
    using Kind = InputEvent::Kind;
    OpenScene("objects: {Eye: {Camera: {}, MatchEditorCamera: {swimAmount: 0}}}");
    InputSystem& inputs = Service<InputSystem>();
    const SceneObject& eye = ObjectNamed("Eye");
    for (const Key key : {Key::W, Key::LeftShift, Key::MouseMiddle}) inputs.Post({.kind = Kind::KeyDown, .key = key});
    RunSeconds(1);
    const Vec3 before = eye.Position();
    RunSeconds(1);
    EXPECT_LT(Distance(eye.Position() - before, kForward * 30.0f), 0.1f);

    inputs.Post({.kind = Kind::PointerMove, .position = {30, 30}});
    RunSeconds(1);
    EXPECT_GT(eye.Forward().x, 0.2f);
    EXPECT_GT(eye.Forward().y, 0.2f);
}

}  // namespace
}  // namespace smudgery
