#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/ui/RectTransform.h"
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

TEST_F(MatchCameraTest, TheTicTacToeEndViewShowsTheWholeCourtUnderItsBanner) {
    for (const Vec2i& size : {Vec2i{1280, 720}, Vec2i{2400, 1080}, Vec2i{1024, 768}, Vec2i{720, 1280}}) {
        StartMatch("TicTacToe");
        Screen::SetSize(size);
        std::vector<Vec3> corners;
        for (const Ref<Renderer>& part : Scene::FindAll<Renderer>()) {
            if (part->Object().Name() != "Tower") continue;
            // From the ground to its top, and as wide as the foam around its foot.
            const Bounds tower = part->WorldBounds();
            for (const float x : {tower.min.x, tower.max.x}) {
                for (const float z : {tower.min.z, tower.max.z}) {
                    for (const float y : {0.0f, tower.max.y}) corners.emplace_back(x, y, z);
                }
            }
        }
        ASSERT_EQ(corners.size(), 4u * 8u);
        const Vec3 start = corners.front();
        // The camera leaves from a corner of the court.
        Match().m_player->Object().SetPosition(WithY(start, 0) * 0.9f);
        RunFrames(2);
        Match().ExitGame(true);
        // The camera leaves after 2 seconds, and a second later it has all but arrived.
        RunSeconds(3);
        const Camera& camera = *CameraManager::instance->GetGameCamera();
        const Rect banner = ComponentOn<RectTransform>("ResultBanner").ScreenRect();
        for (const Vec3& corner : corners) {
            const Vec3 seen = camera.WorldToScreenPoint(corner);
            EXPECT_TRUE(seen.x > 0 && seen.x < size.x && seen.y > 0 && seen.y < banner.y)
                << size.x << "x" << size.y << ": " << seen.x << ", " << seen.y << " under a banner from " << banner.y;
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
