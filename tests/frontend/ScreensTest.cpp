/*
 * Plays matches and opens menus through the game's own scene flow, then checks what the player
 * would see and what the game keeps: texts, buttons, poses and screen rectangles, the profile, the
 * save file and the reported events. The fixture's helpers bring a match to a chosen end and read
 * the screen that fits the match's state at that moment. A layout half measures the screens at
 * several window sizes while a failed save puts up its notice. The rest follows results, tutorials
 * and countdowns. Time passes only through RunSeconds and RunFrames, so the waits are part of each
 * check, and RestartGame shows what has outlived the session.
 */
#include <fmt/format.h>

#include "app/SaveNotice.h"
#include "characters/PlayerRenderSet.h"
#include "engine/animation/Animator.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "foundation/GameObjectExt.h"
#include "frontend/hud/GameUI.h"
#include "frontend/hud/PlayerIngameUI.h"
#include "frontend/screens/ScreenResultsButtons.h"
#include "frontend/screens/ScreenTutorial.h"
#include "match/modes/BattleRoyaleController.h"
#include "profile/RewardManager.h"
#include "support/FullDisk.h"
#include "support/MatchTest.h"

namespace smudgery {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using Names = std::vector<std::string>;
using SCENE = FlowManager::SCENE;

// The readers below look the screen up anew on each call, so the same call can read the loading
// screen before a match and the results after it. A reference taken from one screen should not be
// kept across a scene change or a restart.
class ScreensTest : public MatchTest {
protected:
    static Names TextsOf(const SceneObject& object) {
        Names texts;
        for (const Ref<Text>& text : object.GetAllInChildren<Text>()) texts.push_back(text->text());
        return texts;
    }

    // What can be seen of the screen that is up.
    static Names Texts() { return TextsOf(Screen()); }
    // Gives the names of the objects that carry the buttons, in the order of the search. Press
    // depends on that order, and the tests that compare whole lists do too.
    static Names Controls() {
        Names names;
        for (const Ref<Button>& button : Screen().GetAllInChildren<Button>()) names.push_back(button->Object().Name());
        return names;
    }
    // Gives the animation state each figure is in right now, so the result depends on how long the
    // screen has run before the call.
    static Names Poses() {
        Names poses;
        for (const Ref<Animator>& figure : Screen().GetAllInChildren<Animator>())
            poses.emplace_back(figure->StateName());
        return poses;
    }

    // Finds the button by its place in Controls(), which makes the same search, so both lists line
    // up. A name that isn't there gives the index just past the last button, which at() refuses.
    // No frame passes here: several presses in a row land in the same frame.
    static void Press(const std::string& control) {
        const Names names = Controls();
        Screen().GetAllInChildren<Button>().at(std::ranges::find(names, control) - names.begin())->Click();
    }

    /// Goes to a match of that mode through the scene flow, its tutorial card seen, and plays its first seconds.
    void GoToMatch(SCENE scene, GameMode mode) {
        // Has to come before GoTo: a mode whose card hasn't been seen waits behind it until Play
        // is pressed, and the match would not be running after the wait below.
        Profile().AddSeenTutorial(mode);
        GoTo(scene);
        // Covers the line-up and the countdown. The assertion after it leaves only this helper
        // when it fails; the test that called it goes on.
        RunSeconds(12);
        ASSERT_TRUE(Match().IsPlaying());
    }

    /// Runs out the clock of a paint match, and lets so many seconds pass after its end.
    void EndPaintMatch(float secondsAfterTheEnd) {
        GoToMatch(SCENE::MAP_THEFORT_PAINT, GameMode::PAINT);
        // Less than one frame is left, so the clock runs out by itself in the first frame of the
        // wait, and nearly all of the seconds passed in lie after the end.
        Match().m_gameTimer = 0.01f;
        RunSeconds(secondsAfterTheEnd);
    }

    /// Ends the match with so many tiles for each team, and lets the results run to their end.
    void EndWith(const std::vector<int>& tiles) {
        DealTiles(tiles);
        Match().ExitGame(true);
        // Long enough for the results to finish counting; at 2.5 seconds after the end they are
        // still at it.
        RunSeconds(8);
    }

    /// Has the human eliminated at that rank, the winner's being 0.
    void EndRoyaleAt(int rank) {
        // Plays round after round until the match ends. While more players are left than the
        // wanted rank allows, the human holds the most tiles; once rank + 1 are alive it holds the
        // fewest. For rank 2 it has 40 against 10 each until three are left, then 5 against 10 and
        // 10, and goes out third.
        const BattleRoyaleController& rules = *Match().battleRoyaleController();
        while (Match().IsPlaying()) {
            // One slot for each team, starting at zero, so teams that are already out get no
            // tiles. Slot 0 is the human's and is overwritten after the loop. Rank 0 never takes
            // the 5, so the human holds the most to the last.
            std::vector<int> tiles(11);
            for (const Ref<Player>& player : rules.alivePlayers()) tiles[player->TeamId()] = 10;
            tiles[0] = rank > 0 && std::ssize(rules.alivePlayers()) == rank + 1 ? 5 : 40;
            DealTiles(tiles);
            // The tiles go in before the timer is cleared, because the round that then ends is
            // judged by them. The single frame after it lets the rules act before the loop looks
            // at IsPlaying again.
            RunSeconds(0.3f);
            Match().m_gameTimer = 0;
            RunFrames();
        }
        RunSeconds(5);
    }

private:
    // Chooses the root by the state of the match: everything up to its end, such as the tutorial
    // card and the line-up, is under "Loading", and a match with royale rules has results of its
    // own. Tests can still write Screen::SetSize, since a name before :: is looked up among types
    // and namespaces and skips this function.
    static SceneObject& Screen() {
        if (!Match().isMatchOver()) return ObjectNamed("Loading");
        return ObjectNamed(Match().battleRoyaleController() ? "RoyaleResults" : "Results");
    }
};

// What a screen shows under these roots: its texts and controls, other than those as wide as the screen that take a tap
// beside the others, and its figures, which a canvas draws in screen pixels; and these figures in the world.
std::vector<std::pair<std::string, Rect>> PartsShown(const std::vector<const SceneObject*>& roots,
                                                     const std::vector<const SceneObject*>& inTheWorld = {}) {
    std::vector<std::pair<std::string, Rect>> parts;
    // Turns a renderer's box into the upright screen rectangle around its eight corners. Under
    // perspective any corner can be the outermost one, so two opposite corners would not do. The
    // rectangle can be larger than the figure itself.
    const auto add = [&](const Renderer& renderer, bool onCanvas) {
        const Bounds bounds = renderer.WorldBounds();
        // Starts inside out, so the first corner sets both ends. lowest() is needed for the upper
        // end, as min() of a float is the smallest positive number and would hide negative
        // coordinates.
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (int corner = 0; corner < 8; ++corner) {
            // The three low bits of the counter choose the side on each axis: corner 5, binary
            // 101, takes the largest x, the smallest y and the largest z.
            const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                             corner & 4 ? bounds.max.z : bounds.min.z);
            const Vec2 seen = onCanvas ? Vec2(point) : Vec2(Camera::Main()->WorldToScreenPoint(point));
            low = glm::min(low, seen);
            high = glm::max(high, seen);
        }
        parts.emplace_back("figure " + renderer.Object().Name(), Rect::FromCorners(low, high));
    };
    for (const SceneObject* root : roots) {
        for (const Ref<Text>& text : root->GetAllInChildren<Text>(Search::Active)) {
            // A text that is empty at the moment draws nothing, so its rectangle may lie under the
            // notice.
            if (!text->text().empty()) parts.emplace_back(text->text(), text->Get<RectTransform>()->ScreenRect());
        }
        for (const Ref<Button>& button : root->GetAllInChildren<Button>(Search::Active)) {
            const Rect area = button->Get<RectTransform>()->ScreenRect();
            if (area.width < Screen::Width()) parts.emplace_back(button->Object().Name(), area);
        }
        for (const Ref<Renderer>& renderer : root->GetAllInChildren<Renderer>(Search::Active)) add(*renderer, true);
    }
    for (const SceneObject* root : inTheWorld) {
        for (const Ref<Renderer>& renderer : root->GetAllInChildren<Renderer>(Search::Active)) add(*renderer, false);
    }
    return parts;
}

TEST_F(ScreensTest, TheSaveNoticeCoversNothingThatTheScreenShows) {
    using Parts = std::vector<std::pair<std::string, Rect>>;
    // Used twice: alone it stops 0.6 seconds after the end, with the readouts still to be
    // measured, and with five more seconds it reaches the results.
    const auto endMatch = [this] { EndPaintMatch(0.6f); };
    const auto openMenu = [this] {
        Profile().m_ftuxDone = true;
        GoTo(SCENE::MAIN_MENU);
    };
    // Play with a tower's banner and a line of news up, as a write that fails mid-match finds them.
    const auto playWithNews = [this](SCENE scene, GameMode mode) {
        GoToMatch(scene, mode);
        GameUI::instance->ShowMessage("You obtained a PAINT boost", kWhite);
        GameUI::instance->ShowTreeMessage("YOUR TEAM CONQUERED A TOWER", kWhite, TREE_SKILL_TYPE::PAINT);
        RunFrames(2);
    };
    // Measures a running match. The human's figure stands in the world and goes through the
    // camera, while the readouts, the offer and the player's own display are on a canvas.
    const auto inPlay = [] {
        Parts parts = PartsShown({&ObjectNamed("Readouts"), &ObjectNamed("BoostOffer"), &Human().InGameUI()->Object()},
                                 {&Human().Object()});
        // These are measured by their own rectangles as well, since PartsShown only sees the
        // texts, buttons and renderers in them. Not every mode has all of them up, so a missing or
        // hidden one is passed over.
        for (const char* name : {"Clock", "TreeBanner", "Feed", "Board"}) {
            const Ref<SceneObject> part = GameObjectExt::FindObjectRecursive(ObjectNamed("Readouts"), name);
            if (!part || !part->IsActive()) continue;
            parts.emplace_back(name, part->Get<RectTransform>()->ScreenRect());
            // Children are added one by one, as a child can reach beyond its parent's rectangle.
            // They carry the parent's name in a failure message.
            for (const Ref<SceneObject>& child : part->Children()) {
                if (child->IsActive()) parts.emplace_back(name, child->Get<RectTransform>()->ScreenRect());
            }
        }
        // The sticks and buttons as they wait for a touch.
        for (const char* name : {"MoveStick/Ring", "AimStick", "SkillButton", "ItemButton"}) {
            const Ref<SceneObject> control = Scene::Find("TouchControls/" + std::string(name));
            if (control && control->IsActive()) parts.emplace_back(name, control->Get<RectTransform>()->ScreenRect());
        }
        return parts;
    };
    // Each row holds two functions, and not objects, because the scene is only there once open has
    // run. shown is called later still, with the notice already up, so it measures the screen
    // after it has made room.
    const struct {
        std::string name;
        std::function<void()> open;
        std::function<Parts()> shown;
    } screens[] = {
        {"the first lesson's card", [this] { GoTo(SCENE::MAP_1), RunSeconds(1.5f); },
         [] { return PartsShown({&Scene::FindFirst<ScreenTutorial>()->Object()}); }},
        {"the main menu", openMenu, [] { return PartsShown({&ObjectNamed("Overlay")}, {&ObjectNamed("Roster")}); }},
        {"the mode picker",
         [&] {
             openMenu();
             ObjectNamed("Play").Get<Button>()->Click();
             RunSeconds(1);
         },
         [] { return PartsShown({&ObjectNamed("Picker")}); }},
        {"a match's end", endMatch,
         [] {
             return PartsShown({&ObjectNamed("Readouts"), &Human().InGameUI()->Object()}, {&Human().Object()});
         }},
        {"the results", [&] { endMatch(), RunSeconds(5); },
         [] {
             Parts parts = PartsShown({&ObjectNamed("Results")});
             // Added by hand, as PartsShown gathers texts, buttons and renderers and would pass
             // over a plain picture. The countdown's disc and the player's arrow are added in the
             // same way further down.
             const Ref<SceneObject> badge = GameObjectExt::FindObjectRecursive(ObjectNamed("Results"), "Versus");
             parts.emplace_back("the VS badge", badge->Get<RectTransform>()->ScreenRect());
             return parts;
         }},
        {"a royale's results",
         [this] {
             GoToMatch(SCENE::MAP_THEISLAND_BATTLE_ROYALE, GameMode::BATTLE_ROYALE);
             EndRoyaleAt(1);
         },
         [] { return PartsShown({&ObjectNamed("RoyaleResults")}); }},
        {"a match in play", [&] { playWithNews(SCENE::MAP_THEFORT_PAINT, GameMode::PAINT); }, inPlay},
        {"a royale in play", [&] { playWithNews(SCENE::MAP_THEISLAND_BATTLE_ROYALE, GameMode::BATTLE_ROYALE); },
         inPlay},
        {"the line-up",
         [this] {
             Profile().AddSeenTutorial(GameMode::PAINT);
             GoTo(SCENE::MAP_THEFORT_PAINT);
             RunSeconds(1.5f);
         },
         [] { return PartsShown({&ObjectNamed("Loading")}); }},
        {"the countdown",
         [this] {
             Profile().AddSeenTutorial(GameMode::PAINT);
             GoTo(SCENE::MAP_THEFORT_PAINT);
             // Stops at the first frame of the countdown. Each number stays for about 30 frames,
             // so the 0.4 seconds that pass before measuring still fall within it. The limit of
             // 300 keeps the loop from running on if the countdown never comes.
             for (int frame = 0; frame < 300 && !ObjectNamed("Countdown").IsActive(); ++frame) RunFrames();
         },
         [] {
             Parts parts = PartsShown({&ObjectNamed("Loading"), &Human().InGameUI()->Object()}, {&Human().Object()});
             parts.emplace_back("the countdown's disc",
                                ObjectNamed("CountdownBack").Get<RectTransform>()->ScreenRect());
             const Ref<SceneObject> arrow = GameObjectExt::FindObjectRecursive(Human().InGameUI()->Object(), "Arrow");
             parts.emplace_back("the player's arrow", arrow->Get<RectTransform>()->ScreenRect());
             return parts;
         }},
        {"the trophy road", [this] { GoTo(SCENE::TROPHY_ROAD), RunSeconds(2); },
         [] { return PartsShown({&ObjectNamed("Screen")}); }},
        {"the leaderboard",
         [this] {
             GoTo(SCENE::TROPHY_ROAD);
             RunSeconds(1);
             ObjectNamed("Leaderboard").Get<Button>()->Click();
             RunSeconds(1);
         },
         [] { return PartsShown({&ObjectNamed("Screen")}); }},
        {"a new character",
         [this] {
             RewardManager::instance().m_skillToUnlock = 2;
             GoTo(SCENE::NEW_CHARACTER);
             RunSeconds(5);
         },
         [] { return PartsShown({&ObjectNamed("Reveal")}); }},
        {"a new colour",
         [this] {
             RewardManager::instance().m_colorToUnlock = 2;
             GoTo(SCENE::NEW_COLOR);
             RunSeconds(5);
         },
         [] { return PartsShown({&ObjectNamed("Reveal")}); }},
        {"the statistics",
         [this] {
             Scene::LoadNow("SC_Dev_Statistics");
             RunFrames(2);
         },
         [] { return PartsShown({&ObjectNamed("Statistics")}); }},
    };
    // Wide, very wide, nearly square and upright windows, since the layouts differ between them.
    // The game is restarted for each pair of size and screen, so no notice or scene is carried
    // over from the one before.
    for (const Vec2i& size : {Vec2i{1280, 720}, Vec2i{2400, 1080}, Vec2i{1024, 768}, Vec2i{720, 1280}}) {
        for (const auto& screen : screens) {
            const std::string where = fmt::format("{} at {}x{}", screen.name, size.x, size.y);
            RestartGame();
            Screen::SetSize(size);
            screen.open();
            {
                // Writes fail for as long as this object lives. The inner block ends it right
                // after the save, so the wait that follows runs with the disk back to normal.
                const FullDisk full;
                // Marks the profile as changed, so that SaveProfile has something to write and
                // meets the full disk.
                Profile().m_needsSaving = true;
                ProfileManager::Instance().SaveProfile();
            }
            // What makes room may ease there.
            RunSeconds(0.4f);
            const SceneObject& notice = *ObjectNamed("PF_SaveNotice").FindChild("SaveNotice");
            // Fatal on purpose: with the notice hidden, the overlap checks below would compare
            // against something nobody sees.
            ASSERT_TRUE(notice.IsActive()) << where;
            const Rect shown = notice.Get<RectTransform>()->ScreenRect();
            EXPECT_TRUE(shown.x >= 0 && shown.y >= 0 && shown.Max().x <= size.x && shown.Max().y <= size.y) << where;
            for (const auto& [part, area] : screen.shown()) {
                // Two rectangles overlap only when they do so on both axes. The comparisons are
                // strict, so parts that merely touch pass: an area that ends at x 100 beside a
                // notice that starts at 100 gives 100 < 100, which is false.
                const bool overlaps = area.x < shown.Max().x && shown.x < area.Max().x && area.y < shown.Max().y &&
                                      shown.y < area.Max().y;
                EXPECT_FALSE(overlaps) << where << ": the notice from " << shown.x << ", " << shown.y << " to "
                                       << shown.Max().x << ", " << shown.Max().y << " lies over " << part << " from "
                                       << area.x << ", " << area.y << " to " << area.Max().x << ", " << area.Max().y;
            }
            TakeWarnings();
        }
    }
}

// What gives way to the notice does so only while it is up: without it, it lies right under what is above it, or where
// the screen has always had it, at its whole size.
TEST_F(ScreensTest, WhatMakesRoomForTheSaveNoticeDoesSoOnlyWhileItIsUp) {
    const auto openLeaderboard = [this] {
        GoTo(SCENE::TROPHY_ROAD);
        RunSeconds(1);
        ObjectNamed("Leaderboard").Get<Button>()->Click();
        RunSeconds(1);
    };
    // Ends up at the same moment as the results in the test above, 0.6 and 5 seconds after the
    // end.
    const auto openResults = [this] { EndPaintMatch(5.6f); };
    const auto openRoyaleResults = [this] {
        GoToMatch(SCENE::MAP_THEISLAND_BATTLE_ROYALE, GameMode::BATTLE_ROYALE);
        EndRoyaleAt(1);
    };
    const auto openMenu = [this] {
        Profile().m_ftuxDone = true;
        GoTo(SCENE::MAIN_MENU);
        RunSeconds(1);
    };
    const auto openStatistics = [this] {
        Scene::LoadNow("SC_Dev_Statistics");
        RunFrames(2);
    };
    // A row is checked in one of three ways. Without a part, the gap between above and below is
    // measured. A part that has a camera is checked by its view, and any other part by its
    // anchored position and scale. The defaults let a row stop after the fields it needs.
    const struct {
        std::string name;
        Vec2i size;
        std::function<void()> open;
        /// Either the two between which it makes room, or the part that makes it and where it usually lies, or the
        /// camera that does and how it usually looks.
        std::string above, below;
        std::string part = {};
        Vec2 position = {};
        float scale = 1;
        float fieldOfView = 0, tilt = 0;
    } screens[] = {
        {"the leaderboard", {1280, 720}, openLeaderboard, "Tabs", "Board"},
        {"the leaderboard upright", {720, 1280}, openLeaderboard, "Tabs", "Board"},
        {"the first lesson's card upright",
         {720, 1280},
         [this] { GoTo(SCENE::MAP_1), RunSeconds(1.5f); },
         "Banner",
         "Steps"},
        {"the results", {1280, 720}, openResults, "", "", "Results/Outcome/Teams", {0, 80}},
        {"the results' bar", {1280, 720}, openResults, "", "", "Results/Outcome/Bar", {0, -220}},
        {"the results upright", {720, 1280}, openResults, "", "", "Results/Outcome/Teams", {0, 120}},
        {"the results' trophies upright", {720, 1280}, openResults, "", "", "Results/Outcome/OwnTrophies", {-330, 130}},
        {"a royale", {1280, 720}, openRoyaleResults, "", "", "RoyaleResults/Painter", {-430, 130}, 1.35f},
        {"a royale's placing", {1280, 720}, openRoyaleResults, "", "", "RoyaleResults/Placing", {330, 240}},
        {"a royale upright", {720, 1280}, openRoyaleResults, "", "", "RoyaleResults/Painter", {0, 120}, 1.35f},
        {"a royale's placing upright", {720, 1280}, openRoyaleResults, "", "", "RoyaleResults/Placing", {0, 690}},
        {"the statistics' heading", {1280, 720}, openStatistics, "", "", "Statistics/Caption/Hint", {79, -110}},
        {"the statistics upright", {720, 1280}, openStatistics, "", "", "Statistics/Page/Sheet", {0, -1040}},
        {"the main menu", {1280, 720}, openMenu, "", "", "Camera/Wide", {}, 1, 29, 14},
        {"the main menu upright", {720, 1280}, openMenu, "", "", "Camera/Upright", {}, 1, 36, 15.2f},
        {"the main menu's name upright", {720, 1280}, openMenu, "", "", "Overlay/Archetype", {0, -260}},
    };
    // How far a rectangle lies from the notice, across or up: less than nothing where they overlap.
    const auto apart = [](const Rect& a, const Rect& b) {
        // Takes the larger of the gaps along the two axes, not the straight distance. With the
        // same span in y, 0 to 50, a rectangle from x 0 to 100 and one from 130 to 200 are 30
        // apart, while 0 to 100 and 80 to 200 give -20.
        return std::max(std::max(a.x - b.Max().x, b.x - a.Max().x), std::max(a.y - b.Max().y, b.y - a.Max().y));
    };
    // Also where the screen turns while it is up, and back once it has gone.
    for (const auto& screen : screens) {
        // The second pass turns the window while the notice is up, so that what has moved must
        // find its usual place again after a change of layout in between.
        for (const bool turned : {false, true}) {
            SCOPED_TRACE(screen.name + (turned ? ", turned" : ""));
            RestartGame();
            Screen::SetSize(screen.size);
            screen.open();
            // Screen y grows upwards, so this is the lower edge of the upper object less the upper
            // edge of the lower one: 600 and 590 leave 10. Rows that name a part have no such pair
            // and get 0, which makes the later comparison of gaps hold for them without effect.
            const auto gap = [&] {
                if (screen.above.empty()) return 0.0f;
                return ObjectNamed(screen.above).Get<RectTransform>()->ScreenRect().y -
                       ObjectNamed(screen.below).Get<RectTransform>()->ScreenRect().Max().y;
            };
            const SceneObject* part = nullptr;
            if (!screen.part.empty()) {
                // Splits at the first slash only: "Results/Outcome/Teams" becomes the object
                // "Results" and the path "Outcome/Teams" below it.
                const size_t slash = screen.part.find('/');
                part = ObjectNamed(screen.part.substr(0, slash)).FindChild(screen.part.substr(slash + 1)).Get();
                ASSERT_TRUE(part) << screen.part;
            }
            // A null camera is what sends a part to the checks of position and scale. The tilt
            // function below reads the part unguarded, so it may only be called where there is a
            // camera.
            const Camera* camera = part ? part->Find<Camera>() : nullptr;
            const auto tilt = [&] { return EulerAngles(part->Rotation()).x; };
            // Run before the notice comes and again after it has gone, with the same figures, so
            // both what the screen starts with and what it returns to are held to the table.
            const auto expectUsual = [&] {
                if (!part) return;
                if (camera) {
                    EXPECT_NEAR(camera->fieldOfView, screen.fieldOfView, 1e-3f);
                    EXPECT_NEAR(tilt(), screen.tilt, 1e-2f);
                    return;
                }
                EXPECT_NEAR(part->Get<RectTransform>()->anchoredPosition().x, screen.position.x, 0.5f);
                EXPECT_NEAR(part->Get<RectTransform>()->anchoredPosition().y, screen.position.y, 0.5f);
                EXPECT_NEAR(part->LocalScale().y, screen.scale, 1e-3f);
            };
            const SceneObject& notice = *ObjectNamed("PF_SaveNotice").FindChild("SaveNotice");
            // Read while the notice is still hidden, to have a measure for the gap before it
            // comes.
            const float noticeHeight = notice.Get<RectTransform>()->ScreenRect().height;
            const float before = gap();
            if (!part) {
                // A gap as high as the notice at this point would mean the room is there all the
                // time, and the check that it widens would prove nothing.
                EXPECT_LT(before, noticeHeight) << "a band is kept for a notice that isn't there";
            }
            expectUsual();
            // Kept so that the old and the new place can both be measured against the notice's
            // final rectangle. Rows with a camera or a pair leave it empty and don't read it.
            const Rect partBefore = part && !camera ? part->Get<RectTransform>()->ScreenRect() : Rect{};
            {
                const FullDisk full;
                Profile().m_needsSaving = true;
                ProfileManager::Instance().SaveProfile();
            }
            RunSeconds(0.4f);
            ASSERT_TRUE(notice.IsActive());
            const Rect shown = notice.Get<RectTransform>()->ScreenRect();
            if (camera) {
                // A smaller tilt looks higher, which moves the scene down in the picture. It has
                // to change by more than a degree: from 14 to below 13 in the wide menu.
                EXPECT_LT(tilt(), screen.tilt - 1) << "the camera looks no higher";
            } else if (part) {
                // The part must end up more than one pixel farther from the notice than its old
                // place was. It need not have overlapped it before.
                EXPECT_GT(apart(part->Get<RectTransform>()->ScreenRect(), shown), apart(partBefore, shown) + 1)
                    << "it makes no room";
            } else {
                EXPECT_GT(gap(), shown.height);
            }
            // Swaps width and height, 1280x720 into 720x1280, with the notice still showing.
            if (turned) Screen::SetSize({screen.size.y, screen.size.x});
            // Waits out the notice's own time and a second more, in which what made room can move
            // back.
            RunSeconds(SaveNotice::kShownSeconds + 1);
            ASSERT_FALSE(notice.IsActive());
            // The usual figures in the table hold for the row's own size, so the window is turned
            // back before they are compared. In the pass without a turn this sets the size it
            // already has.
            Screen::SetSize(screen.size);
            RunFrames(2);
            EXPECT_NEAR(gap(), before, 0.5f);
            expectUsual();
            TakeWarnings();
        }
    }
}

// Fifteen seconds are more than line-up and countdown take, so a match that still isn't playing is
// held up by its card. The second half uses another map and team size after a restart: the card
// stays away, so having seen it is remembered for the mode and saved.
TEST_F(ScreensTest, ANewModeWaitsBehindItsCardOnlyOnce) {
    GoTo(SCENE::MAP_THEFORT_BUCKET_2v2);
    RunSeconds(15);
    EXPECT_FALSE(Match().IsPlaying());
    Press("Play");
    RunSeconds(9);
    EXPECT_TRUE(Match().IsPlaying());

    RestartGame();
    GoTo(SCENE::MAP_THEISLAND_BUCKET_3v3);
    RunSeconds(1);
    // One second in, the card would be up if there were one, so having no buttons means the
    // line-up started at once.
    EXPECT_THAT(Controls(), IsEmpty());
    RunSeconds(8);
    EXPECT_TRUE(Match().IsPlaying());
}

// The mode is marked as seen and the card still comes, so a tutorial scene doesn't go by that
// mark.
TEST_F(ScreensTest, ATutorialAlwaysShowsItsCardAndEscapeLeavesItForTheRoad) {
    Profile().AddSeenTutorial(GameMode::PAINT);
    GoTo(SCENE::MAP_2);
    RunSeconds(15);
    EXPECT_THAT(Controls(), ElementsAre("Play", "Back"));

    // The key press is only queued here and is handled in the frames that follow. The check then
    // reads the current scene, not the target, so the change has to be complete.
    Service<InputSystem>().Post({.kind = InputEvent::Kind::KeyDown, .key = Key::Escape});
    RunFrames(2);
    EXPECT_EQ(FlowManager::Instance().m_currentScene, SCENE::TROPHY_ROAD);
}

TEST_F(ScreensTest, TheLineUpNamesEveryoneAndThenCountsDown) {
    Profile().AddSeenTutorial(GameMode::PAINT);
    GoTo(SCENE::MAP_THEFORT_PAINT);
    const Text& countdown = ComponentOn<Text>("Countdown");
    Names lineUp;
    std::map<std::string, int> framesShown;
    // Each turn looks at the screen first and then advances a frame in the loop's last expression,
    // so each frame is counted once.
    for (int frame = 0; frame < 300 && !Match().IsPlaying(); ++frame, RunFrames()) {
        if (countdown.Object().IsActive()) {
            ++framesShown[countdown.text()];
        } else {
            // Overwritten in each frame without a countdown, so what remains is the line-up as it
            // last stood, with all of its names in place.
            lineUp = Texts();
        }
    }
    for (const Ref<Player>& player : Match().Participants()) {
        EXPECT_THAT(lineUp, Contains(PlayerIngameUI::NameOf(*player)));
    }
    // Checked before the map is read by key, because looking up a missing text would add it and
    // change the size. The four are the three numbers and GO.
    EXPECT_EQ(framesShown.size(), 4u);
    for (const char* number : {"3", "2", "1"}) EXPECT_NEAR(framesShown[number], 30, 1) << number;
    EXPECT_NEAR(framesShown["GO"], 15, 1);
    EXPECT_EQ(Reported("gameplay.start").size(), 1u);
}

TEST_F(ScreensTest, TheCountdownLeavesThePlayersCharacterInSight) {
    Profile().AddSeenTutorial(GameMode::PAINT);
    for (const Vec2i& size : {Vec2i{1280, 720}, Vec2i{2400, 1080}, Vec2i{1024, 768}, Vec2i{720, 1280}}) {
        Screen::SetSize(size);
        GoTo(SCENE::MAP_THEFORT_PAINT);
        const SceneObject& back = ObjectNamed("CountdownBack");
        const Player& player = *Match().m_player;
        // From the near edge of the ring at its feet to the top of the name over its head.
        const auto lowest = [&] { return Camera::Main()->WorldToScreenPoint(player.GetPosition() - kForward).y; };
        const auto highest = [&] { return Camera::Main()->WorldToScreenPoint(player.GetPosition() + kUp * 2.6f).y; };
        int framesSeen = 0;
        for (int frame = 0; frame < 400 && !Match().IsPlaying(); ++frame, RunFrames()) {
            if (!back.IsActive()) continue;
            ++framesSeen;
            const Rect badge = back.Get<RectTransform>()->ScreenRect();
            // The badge has to lie wholly above or wholly below the character. Only heights are
            // compared, so a badge to one side at the same height would fail too.
            ASSERT_TRUE(badge.y >= highest() || badge.y + badge.height <= lowest())
                << size.x << "x" << size.y << ": the countdown spans " << badge.y << " to " << badge.y + badge.height
                << ", the character " << lowest() << " to " << highest();
        }
        // Three numbers of 30 frames and GO with 15 make about 105, so more than 90 shows that
        // nearly all of the countdown was looked at and that the loop didn't pass by seeing
        // nothing.
        EXPECT_GT(framesSeen, 90);
    }
}

// The percentages come from the tiles: 250 of 400 are 62.5% and 100 of 400 are 25%. The expected
// trophies equal a tenth of the percentage without its fraction, so 62.5 goes with +6, 37.5 with
// +3 and 75 with +7. With no tiles at all the shares read 0% and the human has lost.
TEST_F(ScreensTest, TeamResultsTellSharesTrophiesAndWhoCheers) {
    struct Case {
        std::vector<int> tiles;
        Names texts;
        Names poses;
        Names controls;
    };
    // The human's team comes first in the list, then the rivals, two figures each.
    const Names won{"Cheer", "Cheer", "Slump", "Slump"};
    const Names lost{"Slump", "Slump", "Cheer", "Cheer"};
    Profile().FinishFTUX();
    for (const Case& each : {Case{{250, 150}, {"VICTORY!", "62.5%", "37.5%", "+6", "+3"}, won, {"Double", "Next"}},
                             Case{{100, 300}, {"DEFEAT", "25%", "75%", "+2", "+7"}, lost, {"Next"}},
                             Case{{0, 0}, {"DEFEAT", "0%", "0%", "+0", "+0"}, lost, {"Next"}}}) {
        StartMatch("TheFort_PaintMode");
        EndWith(each.tiles);
        EXPECT_THAT(Texts(), IsSupersetOf(each.texts));
        EXPECT_THAT(Texts(), Contains(PlayerIngameUI::NameOf(Enemy())));
        EXPECT_EQ(Poses(), each.poses);
        EXPECT_EQ(Controls(), each.controls);
        // The MVP's extra trophy stands on the winners' side, which is the rivals' also when
        // nobody has a tile.
        EXPECT_THAT(TextsOf(*ObjectNamed("Results").FindChild(each.poses == won ? "Outcome/Teams/Own"
                                                                                : "Outcome/Teams/Rivals")),
                    Contains("+1  MVP"));
    }
    RestartGame();
    // The later cases score 25 and 0, so this shows that a worse match doesn't replace the best
    // score, and that the score outlives a restart.
    EXPECT_FLOAT_EQ(Profile().m_bestScore, 62.5f);
}

TEST_F(ScreensTest, TheVerdictsRibbonComesWithItsWord) {
    StartMatch("TheFort_PaintMode");
    DealTiles({250, 150});
    Match().ExitGame(true);
    const SceneObject& ribbon = ObjectNamed("Verdict");
    int framesShown = 0;
    // Eight seconds at 30 frames each. The continue below still advances the frame, as that
    // happens in the loop's own last expression.
    for (int frame = 0; frame < 8 * 30; ++frame, RunFrames()) {
        if (!ribbon.IsActive()) continue;
        ++framesShown;
        ASSERT_TRUE(ribbon.FindChild("Victory")->IsActive()) << "frame " << frame;
    }
    // Without this the test would pass if the ribbon never appeared.
    EXPECT_GT(framesShown, 0);
}

TEST_F(ScreensTest, TicTacToeHasNoSharesAndNobodyCheersADraw) {
    // The override makes one tower worth 3 trophies, so a single conquest gives the +3 on one side
    // and leaves +0 on the other. One tower makes no line, hence the draw.
    StartMatch("TicTacToe", "Match/TicTacToeController: {m_TrophyTowerBuilt: 3}");
    Conquer(0, 0);
    Match().ExitGame(true);
    RunSeconds(6);
    EXPECT_THAT(Texts(), IsSupersetOf({"DRAW", "+3", "+0"}));
    EXPECT_FALSE(ObjectNamed("OwnShare").IsActive());
    // Round brackets matter here: this is a list of four times the same pose.
    EXPECT_EQ(Poses(), Names(4, "Slump"));
    EXPECT_THAT(Controls(), ElementsAre("Next"));
}

TEST_F(ScreensTest, TrophiesAreAddedOnceAndWithoutTeamMatesTheHumanIsTheMvp) {
    Profile().m_trophyroadFinished = true;
    // A team of one leaves nobody else to be the MVP, so the human gets that trophy even at a
    // probability of 0, and 6 + 1 makes 7.
    StartMatch("TheFort_PaintMode",
               "Match/GameManager: {m_teamSize: 1}, Results/ScreenResults: {m_mvpPlayerProbability: 0}");
    EndWith({250, 150});
    EXPECT_EQ(Profile().m_trophies, 7);
    // A finished road has Menu and Again in place of Next. All three presses fall in one frame, so
    // a control that paid out on each click would show up as more than 7.
    for (const char* control : {"Menu", "Again", "Menu"}) Press(control);
    RunSeconds(30);
    RestartGame();
    EXPECT_EQ(Profile().m_trophies, 7);
}

TEST_F(ScreensTest, TheTrophiesAreInTheFileWhileTheResultsShowThemAndEachControlLeavesThemSo) {
    struct Case {
        bool roadFinished;
        std::vector<std::string> controls;
        int trophies;
    };
    // Not zero, so that what a match earned and what is held in total can't be mistaken for each
    // other: 7 on top makes 47, and 14 makes 54.
    constexpr int kHeld = 40;
    Profile().FinishFTUX();
    for (const Case& each : {Case{false, {"Next"}, 7}, Case{true, {"Again"}, 7}, Case{true, {"Menu"}, 7},
                             Case{false, {"Double", "Next"}, 14}, Case{true, {"Double", "Double", "Menu"}, 14}}) {
        SCOPED_TRACE(each.controls.front() + " then " + each.controls.back());
        // Reports pile up over the cases, so each case looks only at those that came after this
        // count.
        const size_t reportedBefore = Reported("general.ranking").size();
        Profile().m_trophies = kHeld;
        // Lets the claim be offered again, as an earlier case may have started its cooldown.
        Profile().m_doubleTrophyTimeStamp = -1;
        Profile().m_trophyroadFinished = each.roadFinished;
        Profile().m_leaderboardEntries = {{"Bix", 100}};
        Profile().m_needsSaving = true;
        StartMatch("TheFort_PaintMode",
                   "Match/GameManager: {m_minAddedTrophies: 10, m_maxAddedTrophies: 11}, "
                   "Results/ScreenResults: {m_mvpPlayerProbability: 1}");
        EndWith({250, 150});
        ASSERT_THAT(Texts(), IsSupersetOf({"+6", "+1  MVP"}));
        // The line breaks on both sides are part of the search, so 47 can't be found inside a
        // longer number or under another key that ends alike. At this point no control has been
        // pressed, so the results themselves have saved.
        EXPECT_THAT(*ReadFile(DataPath("SaveData.sav")), testing::HasSubstr(fmt::format("\ntrophies:{}\n", kHeld + 7)));
        EXPECT_EQ(Reported("general.ranking").size(), reportedBefore) << "the match may still earn more";

        // The file is read right after the presses with no frame between, so each control has to
        // write at once. Pressing Double twice still gives 14, not 28.
        for (const std::string& control : each.controls) Press(control);
        EXPECT_THAT(*ReadFile(DataPath("SaveData.sav")),
                    testing::HasSubstr(fmt::format("\ntrophies:{}\n", kHeld + each.trophies)));
        RunSeconds(10);
        EXPECT_EQ(Profile().m_trophies, kHeld + each.trophies);
        // One report of the match, with all that it earned; the rival moved on once.
        EXPECT_EQ(Profile().m_leaderboardEntries->at(0).m_trophies, 110);
        const Names reported = Reported("general.ranking");
        EXPECT_THAT(Names(reported.begin() + static_cast<std::ptrdiff_t>(reportedBefore), reported.end()),
                    ElementsAre(testing::HasSubstr(
                        fmt::format(R"("trophiesAchieved":{},"trophiesAccumulated":{},"leaderboardRank":2)",
                                    each.trophies, kHeld + each.trophies))));
        RestartGame();
        EXPECT_EQ(Profile().m_trophies, kHeld + each.trophies);
    }
}

TEST_F(ScreensTest, QuittingOnTheResultsAtAnyMomentKeepsTheTrophiesOnce) {
    // While the screen counts, and once it shows them.
    for (const float secondsAfterTheEnd : {2.5f, 8.0f}) {
        SCOPED_TRACE(secondsAfterTheEnd);
        // Each round starts from zero again; otherwise the second would end at 14 and hide whether
        // the trophies were added once.
        Profile().m_trophies = 0;
        Profile().m_needsSaving = true;
        StartMatch("TheFort_PaintMode", "Results/ScreenResults: {m_mvpPlayerProbability: 1}");
        DealTiles({250, 150});
        Match().ExitGame(true);
        RunSeconds(secondsAfterTheEnd);
        // The first restart shows that the trophies were saved before any control was pressed, the
        // second that loading them doesn't add them again.
        RestartGame();
        EXPECT_EQ(Profile().m_trophies, 7);
        RestartGame();
        EXPECT_EQ(Profile().m_trophies, 7);
    }
    EXPECT_THAT(Reported("general.ranking"), IsEmpty()) << "no control left the results";
}

TEST_F(ScreensTest, AClaimDoublesTheTrophiesAndThenCoolsDownForTwelveHours) {
    Profile().FinishFTUX();
    StartMatch("TheFort_PaintMode", "Results/ScreenResults: {m_mvpPlayerProbability: 1}");
    EndWith({250, 150});
    EXPECT_THAT(Texts(), IsSupersetOf({"CLAIM", "Once every 12h"}));
    Press("Double");
    // The second press must change nothing: 6 becomes 12 and the MVP's 1 becomes 2, so the total
    // is 14. Two seconds later the twelve hours have already dropped to 11h59m.
    Press("Double");
    RunSeconds(2);
    EXPECT_THAT(Texts(), IsSupersetOf({"+12", "+2  MVP", "11h59m"}));
    Press("Next");
    RestartGame();
    EXPECT_EQ(Profile().m_trophies, 14);

    // From an hour upwards the text has hours and minutes, below it minutes and seconds: 2527 is
    // 42 times 60 and 7 more. A time that has passed gives an empty text.
    for (const auto& [secondsLeft, text] : {std::pair{12 * 3600, "12h0m"}, {3600, "1h0m"}, {2527, "42m7s"}, {-1, ""}}) {
        Profile().m_doubleTrophyTimeStamp = Time::UnixSeconds() + secondsLeft;
        EXPECT_EQ(ScreenResultsButtons::GetDoubleTrophyTime(), text);
    }
}

TEST_F(ScreensTest, AClaimThatDoublesNothingStillCoolsDownAndChangesNoReport) {
    Profile().FinishFTUX();
    StartMatch("TheFort_PaintMode",
               "Match/GameManager: {m_doubleTrophyMultiplier: 1}, Results/ScreenResults: {m_mvpPlayerProbability: 1}");
    EndWith({250, 150});
    Press("Double");
    RunSeconds(2);
    EXPECT_THAT(Texts(), IsSupersetOf({"+6", "+1  MVP", "11h59m"}));
    EXPECT_EQ(Profile().m_trophies, 7);
    Press("Next");
    RunSeconds(1);
    EXPECT_THAT(Reported("general.ranking"),
                ElementsAre(testing::HasSubstr(R"("trophiesAchieved":7,"trophiesAccumulated":7,)")));
}

TEST_F(ScreensTest, RoyaleResultsTellTheRankAndOfferDoublingToTheBestFive) {
    // Ranks count from 0 while the screen counts from 1, so rank 2 reads "3" and "rd". A good
    // result, up to rank 4, gets a cheer and the offer to double.
    struct Case {
        int rank;
        Names texts;
        int trophies;
        bool good;
    };
    Profile().FinishFTUX();
    for (const Case& each :
         {Case{0, {"WINNER!"}, 15, true}, Case{2, {"3", "rd"}, 10, true}, Case{4, {"5", "th"}, 7, true},
          Case{5, {"6", "th"}, 5, false}, Case{10, {"11", "th"}, 1, false}}) {
        SCOPED_TRACE(each.rank);
        // Trophies add up over the cases, since the profile outlives the restart at the end of
        // each, so only the difference is compared.
        const int before = Profile().m_trophies;
        const size_t reportedBefore = Reported("general.ranking").size();
        StartMatch("TheFort_BattleRoyale");
        EndRoyaleAt(each.rank);
        EXPECT_THAT(Texts(), IsSupersetOf(each.texts));
        EXPECT_THAT(Poses(), ElementsAre(each.good ? "Cheer" : "Slump"));
        // The flag counts as 1 or 0 here, so a good result must have exactly one such button and a
        // poor one none.
        EXPECT_EQ(std::ranges::count(Controls(), "Double"), each.good);
        Press("Next");
        EXPECT_EQ(Profile().m_trophies - before, each.trophies);
        RunSeconds(1);
        const Names reported = Reported("general.ranking");
        // Fatal, because the line after it takes the last report to be this match's. A second
        // report would fail here as well.
        ASSERT_EQ(reported.size(), reportedBefore + 1);
        EXPECT_THAT(reported.back(),
                    testing::HasSubstr(fmt::format(R"("trophiesAchieved":{},"trophiesAccumulated":{},)", each.trophies,
                                                   Profile().m_trophies)));
        RestartGame();
    }
}

TEST_F(ScreensTest, TutorialsEarnNothingAndLeadOnOnlyWhenWon) {
    struct Case {
        SCENE map;
        std::vector<int> tiles;
        std::string control;
        SCENE next;
    };
    for (const Case& each :
         {Case{SCENE::MAP_1, {5, 9}, "Again", SCENE::MAP_1}, Case{SCENE::MAP_1, {9, 5}, "Next", SCENE::MAP_2},
          Case{SCENE::MAP_2, {5, 9}, "Again", SCENE::MAP_2}, Case{SCENE::MAP_2, {9, 5}, "Next", SCENE::MAIN_MENU}}) {
        GoTo(each.map);
        RunSeconds(1);
        // Needed on each visit, also the second one to the same map, because a tutorial shows its
        // card every time.
        Press("Play");
        RunSeconds(9);
        EndWith(each.tiles);
        EXPECT_THAT(Texts(), Not(Contains(testing::StartsWith("+"))));
        // The one control depends on the outcome: Again after 5 tiles against 9, Next after 9
        // against 5.
        ASSERT_THAT(Controls(), ElementsAre(each.control));
        Press(each.control);
        // Reads where the flow is heading, as no frame has passed since the press and the new
        // scene can't be up yet. Winning the first lesson leads to the second, and winning that
        // one to the main menu.
        EXPECT_EQ(FlowManager::Instance().m_targetScene, each.next);
    }
    // Checked after all four matches, so the two that were won have added nothing either.
    EXPECT_EQ(Profile().m_trophies, 0);
    EXPECT_EQ(Profile().m_bestScore, 0);
}

}  // namespace
}  // namespace smudgery
