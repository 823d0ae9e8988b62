#include "characters/input/APlayerInputController.h"
#include "engine/core/Time.h"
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

// Upright, the controls fill the bottom of the screen, and the thumbs on them the space between them: the camera
// keeps the character above them in every mode.
TEST_F(MatchCameraTest, UprightTheCharacterStandsAboveTheTouchControls) {
    constexpr Vec2i kUpright{720, 1280};
    for (const char* map :
         {"TheIsland_PaintMode", "TheFort_Bucket_2vs2", "TicTacToe", "TheFort_BattleRoyale", "Tutorial4_BoxItems"}) {
        for (const float startZ : {-1.0f, 1.0f}) {
            StartMatch(map);
            Screen::SetSize(kUpright);
            Player& player = Human();
            player.inputController->SetEnabled(false);
            // Each map's other end too: the player's team may start at either.
            const Vec3 start = player.GetPosition();
            player.Object().SetPosition({start.x, 0, std::abs(start.z) * startZ});
            // The aim stick shows while an item is held, and the item button while another waits its turn.
            const Ref<SceneObject> controls[] = {ObjectNamed("MoveStick").FindChild("Ring"), ObjectNamed("AimStick"),
                                                 ObjectNamed("SkillButton"), ObjectNamed("ItemButton")};
            float top = 0;
            for (const Ref<SceneObject>& control : controls) {
                control->SetActive(true);
                RunFrames();
                const Rect area = control->Get<RectTransform>()->ScreenRect();
                top = std::max(top, area.y + area.height);
            }
            const auto above = [&](const char* when) -> testing::AssertionResult {
                const float feet = Camera::Main()->WorldToScreenPoint(player.GetPosition()).y;
                if (feet > top) return testing::AssertionSuccess();
                return testing::AssertionFailure()
                       << map << " " << when << " at " << player.GetPosition().x << ", " << player.GetPosition().z
                       << ": feet at " << feet << ", controls up to " << top;
            };
            ASSERT_TRUE(above("at the start"));
            // Toward the near edge first, where the camera stops and the character comes down among them.
            for (const Vec3& way : {-kForward, kRight, -kRight, kForward}) {
                player.inputController->m_moveDirectionPressed = true;
                player.inputController->m_moveDirectionX = way.x;
                player.inputController->m_moveDirectionZ = way.z;
                for (int frame = 0; frame < 60 && player.Object().IsActive(); ++frame) {
                    RunFrames();
                    ASSERT_TRUE(above("running"));
                }
            }
        }
    }
}

// The camera leaves 2 seconds after the end, the curtain has fallen 1.5 seconds later, and the results come 5 seconds
// after the end: from the curtain to the results the whole court shows, whatever corner the camera left from.
TEST_F(MatchCameraTest, TheTicTacToeEndViewShowsTheWholeCourtUnderItsBanner) {
    for (const Vec2i& size : {Vec2i{1280, 720}, Vec2i{2400, 1080}, Vec2i{1024, 768}, Vec2i{720, 1280}}) {
        for (int leaving = 0; leaving < 4; ++leaving) {
            StartMatch("TicTacToe");
            Screen::SetSize(size);
            std::vector<Vec3> corners;
            std::vector<Vec3> feet;
            for (const Ref<Renderer>& part : Scene::FindAll<Renderer>()) {
                if (part->Object().Name() != "Tower") continue;
                // From the ground to its top, and as wide as the foam around its foot.
                const Bounds tower = part->WorldBounds();
                feet.push_back(WithY(tower.Center(), 0));
                for (const float x : {tower.min.x, tower.max.x}) {
                    for (const float z : {tower.min.z, tower.max.z}) {
                        for (const float y : {0.0f, tower.max.y}) corners.emplace_back(x, y, z);
                    }
                }
            }
            ASSERT_EQ(corners.size(), 4u * 8u);
            Match().m_player->Object().SetPosition(feet[leaving] * 0.9f);
            RunFrames(2);
            Match().ExitGame(true);
            const Camera& camera = *CameraManager::instance->GetGameCamera();
            // On its way it covers twice the frame time's share of what is left in each frame.
            RunSeconds(2.5f);
            std::vector<Vec3> flight;
            for (int frame = 0; frame < 3; ++frame, RunFrames()) flight.push_back(camera.Object().Position());
            EXPECT_NEAR(Distance(flight[2], flight[1]) / Distance(flight[1], flight[0]), 1 - 2 * Time::Delta(), 1e-3f);
            float after = 2.5f + 3 * Time::Delta();
            for (const float seconds : {3.5f, 4.9f}) {
                RunSeconds(seconds - after);
                after = seconds;
                const Rect banner = ComponentOn<RectTransform>("ResultBanner").ScreenRect();
                for (const Vec3& corner : corners) {
                    const Vec3 seen = camera.WorldToScreenPoint(corner);
                    EXPECT_TRUE(seen.x > 0 && seen.x < size.x && seen.y > 0 && seen.y < banner.y &&
                                seen.z < camera.farPlane)
                        << size.x << "x" << size.y << ", " << seconds << " s after the end, leaving from tower "
                        << leaving << ": " << seen.x << ", " << seen.y << " at a depth of " << seen.z
                        << " under a banner from " << banner.y;
                }
            }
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
