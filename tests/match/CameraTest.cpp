#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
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
