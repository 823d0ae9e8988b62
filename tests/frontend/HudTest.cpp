/*
 * Plays matches and checks what the HUD shows: clock, banners, boost offers, the message feed,
 * overlays on characters and the battle royale board. Tests start a match, force a situation by
 * setting the timer, conquering areas or dealing tiles, let frames or seconds pass, and then read
 * the visible texts and screen rectangles. Several repeat this for wide and upright screens,
 * because the layout and the camera differ between them. The waits are part of the checks, since
 * messages fade in, queue up and expire. Pieces are looked up by name under GameUI, so a match has
 * to be running first.
 */
#include <fmt/format.h>

#include "characters/input/APlayerInputController.h"
#include "engine/audio/Audio.h"
#include "engine/core/Service.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "foundation/GameObjectExt.h"
#include "frontend/hud/BattleRoyaleLeaderboard.h"
#include "frontend/hud/BoostUI.h"
#include "frontend/hud/GameUI.h"
#include "frontend/hud/PlayerIngameUI.h"
#include "match/boosts/BoostManager.h"
#include "match/modes/BattleRoyaleController.h"
#include "playtest/Autopilot.h"
#include "profile/colors/ColorScheme.h"
#include "support/MatchTest.h"

namespace smudgery {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class HudTest : public MatchTest {
protected:
    using Lines = std::vector<std::string>;

    /// The texts that show on this part of the HUD.
    static Lines TextsOf(const SceneObject& part) {
        Lines lines;
        // Hidden labels are visited too and dropped by the check below, so a part that shows
        // nothing gives an empty list.
        for (const Ref<Text>& label : part.GetAllInChildren<Text>(Search::All)) {
            if (label->Object().IsActive()) lines.push_back(label->text());
        }
        return lines;
    }
    static SceneObject& Piece(const std::string& name) {
        // The result is dereferenced unchecked, so the name must exist on this map's HUD. Hidden
        // pieces are found as well, which lets tests ask whether they are active.
        return *GameObjectExt::FindObjectRecursive(GameUI::instance->Object(), name);
    }
    static Lines TextsOf(const std::string& name) { return TextsOf(Piece(name)); }
    static SceneObject& OverlayPiece(const Player& player, const std::string& name) {
        return *player.InGameUI()->Object().FindChild(name);
    }

    void RunAt(float secondsLeft) {
        // The frames that follow use up a little of this time, so a value such as 0.01 is enough
        // to end the match.
        Match().m_gameTimer = secondsLeft;
        RunFrames();
    }
    static std::vector<Color> FeedColors() {
        std::vector<Color> colors;
        // Colours come in the order of the feed's children; the tests take the last as the newest
        // message.
        for (const Ref<Text>& label : Piece("Feed").GetAllInChildren<Text>(Search::Active))
            colors.push_back(label->color());
        return colors;
    }
    static bool IsGreen(const Color& color) { return color.g > color.r; }
    void Tap(const SceneObject& object) {
        for (const auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
            // Aims at the middle of the object as it is laid out now, so the object must already
            // be in its final place.
            Service<InputSystem>().Post({kind, 0, object.Get<RectTransform>()->ScreenRect().Center()});
            RunFrames();
        }
    }
};

TEST_F(HudTest, TheClockGivesWayToTheCountdownAndThatToTheResult) {
    StartMatch("TheFort_PaintMode");
    RunFrames();
    EXPECT_THAT(TextsOf("Readouts"), ElementsAre("60"));
    RunAt(9.4f);
    // Seconds are rounded up: 9.4 still reads 10 on the normal clock. At 8.95 the number would be
    // 9, and the large countdown takes over.
    EXPECT_THAT(TextsOf("Clock"), ElementsAre("10"));
    RunAt(8.95f);
    EXPECT_THAT(TextsOf("Clock"), IsEmpty());
    EXPECT_THAT(TextsOf("FinalSeconds"), ElementsAre("9"));

    // Silences any countdown that is already sounding, so that the next check sees a fresh start.
    Audio::Stop("countdown");
    RunAt(2.9f);
    EXPECT_TRUE(Audio::IsPlaying("countdown"));
    Audio::Stop("countdown");
    RunFrames(3);
    EXPECT_FALSE(Audio::IsPlaying("countdown")) << "it starts once";

    RunAt(0.01f);
    EXPECT_THAT(TextsOf("Readouts"), ElementsAre("MATCH OVER"));
    RunSeconds(2.1f);
    EXPECT_THAT(TextsOf("Ingame"), IsEmpty());
}

// The camera keeps the character near the middle of the screen, but not where it meets the level's edge.
TEST_F(HudTest, TheResultBannerStandsClearOfThePlayersCharacter) {
    // Overrides where the banner is placed, for both screen shapes. The last case uses it with the
    // character in the middle, and the banner must still come out clear.
    const std::string overTheMiddle =
        "ResultBanner: {RectTransform: {position: [0, -480], upright: {position: [0, -900]}}}";
    const struct {
        std::string changes;
        Vec3 place;
    } cases[] = {{"", {0, 0, 0}}, {"", {18, 0, 14}}, {"", {-18, 0, -14}}, {overTheMiddle, {0, 0, 0}}};
    for (const Vec2i& size : {Vec2i{1280, 720}, Vec2i{720, 1280}}) {
        for (const auto& [changes, place] : cases) {
            StartMatch("TheFort_PaintMode", changes);
            Screen::SetSize(size);
            Player& player = *Match().m_player;
            player.Object().SetPosition(place);
            // Gives the camera time to settle on the character's new place before the match ends.
            RunSeconds(1);
            RunAt(0.01f);
            RunSeconds(0.5f);

            const Camera& camera = *Camera::Main();
            const float feet = camera.WorldToScreenPoint(player.GetPosition()).y;
            const float head = camera.WorldToScreenPoint(player.GetPosition() + kUp * 2.6f).y;
            const Rect banner = Piece("ResultBanner").Get<RectTransform>()->ScreenRect();
            // Screen y grows upward, so the banner must start at or above the head, or end at or
            // below the feet. Its horizontal extent is ignored, which is stricter than comparing
            // rectangles.
            EXPECT_TRUE(banner.y >= head || banner.y + banner.height <= feet)
                << size.x << "x" << size.y << " at " << place.x << ", " << place.z << changes << ": the banner spans "
                << banner.y << " to " << banner.y + banner.height << ", the character " << feet << " to " << head;
            EXPECT_TRUE(banner.y >= 0 && banner.y + banner.height <= size.y);
        }
    }
}

// The camera follows a character off the island's south edge: its splash is seen above the controls at the bottom.
TEST_F(HudTest, AFallIntoTheSeaIsSeenClearOfTheControls) {
    for (const Vec2i& size : {Vec2i{1280, 720}, Vec2i{2400, 1080}, Vec2i{1024, 768}, Vec2i{720, 1280}}) {
        StartMatch("TheIsland_PaintMode");
        Screen::SetSize(size);
        // No boost has been won here; the offer is shown by force so that its area counts as an
        // obstacle.
        Piece("BoostOffer").SetActive(true);
        Player& player = *Match().m_player;
        // The character first stands at the edge for two frames, then is put 2.5 units further
        // out, where it falls.
        player.Object().SetPosition({6.5f, 0, -16});
        RunFrames(2);
        player.Object().SetPosition({6.5f, 0, -18.5f});
        Vec3 last = player.GetPosition();
        for (int frame = 0; frame < 90 && player.Object().IsActive(); ++frame) {
            // Taken before the frame runs, so after the loop it holds the last position at which
            // the character was still active. The limit of 90 frames keeps the loop finite, and
            // the assertion after it reports a character that never went under.
            last = player.GetPosition();
            RunFrames();
        }
        ASSERT_FALSE(player.Object().IsActive());

        const Camera& camera = *Camera::Main();
        // The splash has some width, so points one unit to the left, to the right and nearer to
        // the camera are checked along with its centre.
        for (const Vec3& around : {Vec3(0), Vec3(-1, 0, 0), Vec3(1, 0, 0), Vec3(0, 0, -1)}) {
            // Keeps the x and z of the fall but takes the height at which the character dies.
            const Vec2 seen(camera.WorldToScreenPoint(WithY(last, Player::kDeathHeight) + around));
            for (const std::string control : {"BoostOffer", "MoveStick/Ring", "SkillButton"}) {
                const Rect area = Scene::Find(control)->Get<RectTransform>()->ScreenRect();
                EXPECT_FALSE(area.Contains(seen))
                    << size.x << "x" << size.y << ": the splash at " << seen.x << ", " << seen.y << " is under "
                    << control << " from " << area.y << " to " << area.y + area.height;
            }
        }
    }
}

// Upright, the board and the news take the top of the screen: at a level's far edge the camera keeps the character and
// its name below them, as it keeps them above the controls at the near edge.
TEST_F(HudTest, UprightTheCharacterStandsClearOfTheBoardAndTheNews) {
    // On the yard's top row, on the island's northern shore, and where tic-tac-toe starts.
    const std::pair<std::string, Vec3> cases[] = {{"TicTacToe", {1.5f, 0, 17.5f}},
                                                  {"TheIsland_BattleRoyale", {0, 0, 17}},
                                                  {"TheFort_Bucket_2vs2", {0, 0, 15.5f}}};
    for (const auto& [map, place] : cases) {
        StartMatch(map);
        Screen::SetSize({720, 1280});
        Human().Object().SetPosition(place);
        // A conquest by the other team fills the banner, so that there is news to stand clear of.
        Conquer(0, 1, TREE_SKILL_TYPE::DEFENSE);
        RunSeconds(1);
        ASSERT_TRUE(Piece("TreeBanner").IsActive()) << map;
        ASSERT_GT(Human().GetPosition().y, -0.5f) << map << ": it has not fallen";

        // The character from its feet up to the top of its name, and as wide as either.
        const Vec2 feet(Camera::Main()->WorldToScreenPoint(Human().GetPosition()));
        // The name hangs above the character, so its top is the top of the figure. The figure is
        // at least 80 pixels wide, even under a short name.
        const Rect name = OverlayPiece(Human(), "Name").Get<RectTransform>()->ScreenRect();
        constexpr float kHalfWidth = 40;
        const Rect figure = Rect::FromCorners({std::min(name.x, feet.x - kHalfWidth), feet.y},
                                              {std::max(name.Max().x, feet.x + kHalfWidth), name.Max().y});
        std::vector<const SceneObject*> news{&Piece("TreeBanner")};
        for (int line = 0; line < Piece("Feed").ChildCount(); ++line) {
            if (Piece("Feed").Child(line).IsActive()) news.push_back(&Piece("Feed").Child(line));
        }
        // Not each of these maps has a board. The search is used directly because Piece would
        // dereference a missing one.
        if (GameObjectExt::FindObjectRecursive(GameUI::instance->Object(), "Board")) {
            for (const Ref<BattleRoyaleLeaderboardBar>& bar :
                 Piece("Board").GetAllInChildren<BattleRoyaleLeaderboardBar>(Search::Active))
                news.push_back(&bar->Object());
        }
        for (const SceneObject* part : news) {
            const Rect area = part->Get<RectTransform>()->ScreenRect();
            // Two rectangles overlap when they do so on both axes; edges that just touch are
            // accepted.
            const bool overlaps = area.x < figure.Max().x && figure.x < area.Max().x && area.y < figure.Max().y &&
                                  figure.y < area.Max().y;
            EXPECT_FALSE(overlaps) << map << " at " << place.x << ", " << place.z << ": " << part->Name() << " from "
                                   << area.y << " to " << area.Max().y << ", the character from " << figure.y << " to "
                                   << figure.Max().y;
        }
        // 0.41 * 1280 is about 525 pixels, so the feet must be higher than that above the bottom.
        EXPECT_GT(feet.y / 1280, 0.41f) << map << ": clear of the controls too";
    }
}

// The news of the last moments stays up with the result, beside it.
TEST_F(HudTest, TheLastNewsShowsWithTheResultAndClearOfIt) {
    for (const Vec2i& size : {Vec2i{1280, 720}, Vec2i{2400, 1080}, Vec2i{1024, 768}, Vec2i{720, 1280}}) {
        StartMatch("TheFort_PaintMode");
        Screen::SetSize(size);
        Conquer(0, 1, TREE_SKILL_TYPE::DEFENSE);
        // Long enough for the first conquest's banner to pass and for the rivals' boost to reach
        // the feed. The second conquest then puts a new banner up just before the end, so both
        // kinds of news are showing when the result arrives.
        RunSeconds(2.1f);
        Conquer(1, 0, TREE_SKILL_TYPE::ATTACK);
        RunFrames(2);
        RunAt(0.01f);
        RunSeconds(0.5f);

        const std::string where = fmt::format("{}x{}", size.x, size.y);
        ASSERT_THAT(TextsOf("ResultBanner"), ElementsAre("MATCH OVER")) << where;
        EXPECT_THAT(TextsOf("TreeBanner"), ElementsAre("YOUR TEAM CONQUERED A TOWER")) << where;
        EXPECT_THAT(TextsOf("Feed"), ElementsAre(testing::StartsWith("The rivals obtained a "))) << where;
        const Rect result = Piece("ResultBanner").Get<RectTransform>()->ScreenRect();
        std::vector<const SceneObject*> news{&Piece("TreeBanner")};
        for (int line = 0; line < Piece("Feed").ChildCount(); ++line) {
            if (Piece("Feed").Child(line).IsActive()) news.push_back(&Piece("Feed").Child(line));
        }
        for (const SceneObject* part : news) {
            const Rect area = part->Get<RectTransform>()->ScreenRect();
            const bool overlaps = area.x < result.Max().x && result.x < area.Max().x && area.y < result.Max().y &&
                                  result.y < area.Max().y;
            EXPECT_FALSE(overlaps) << where << ": " << part->Name() << " from " << area.y << " to " << area.Max().y
                                   << ", the result from " << result.y << " to " << result.Max().y;
            // Moving out of the result's way must not push the news off the screen.
            EXPECT_TRUE(area.y >= 0 && area.Max().y <= size.y && area.x >= 0 && area.Max().x <= size.x) << where;
        }
    }
}

TEST_F(HudTest, TowerNewsTakesTurnsAndNamesWhoDidIt) {
    StartMatch("TheFort_PaintMode");
    Conquer(0, 0, TREE_SKILL_TYPE::DEFENSE);
    Conquer(1, 1, TREE_SKILL_TYPE::DEFENSE);
    RunFrames(2);
    // Tower 0 belongs to team 0 and tower 1 to team 1. The news names the opponent of the owner as
    // the one who destroyed it, hence orange first.
    Grid().CleanTree(0, true);
    Grid().CleanTree(1, true);
    for (const char* news : {"YOUR TEAM CONQUERED A TOWER", "ORANGE TEAM CONQUERED A TOWER",
                             "ORANGE TEAM DESTROYED A TOWER", "YOUR TEAM DESTROYED A TOWER"}) {
        EXPECT_THAT(TextsOf("TreeBanner"), ElementsAre(news));
        EXPECT_TRUE(Piece("Defense").IsActive() && !Piece("Attack").IsActive());
        // Each message holds the banner for about two seconds. The four events come almost
        // together, so they must queue and appear in the order in which they happened.
        RunSeconds(2.05f);
    }
    EXPECT_THAT(TextsOf("TreeBanner"), IsEmpty());
}

TEST_F(HudTest, ATappedBoostJoinsTheListAndItsLossIsToldInTheFeed) {
    StartMatch("TheFort_PaintMode");
    // The second time, the message comes from the pool.
    for (const int choice : {1, 0}) {
        // The loop value is both the area to conquer and the place to tap, so the two rounds use
        // different areas and different buttons.
        Conquer(choice, 0, TREE_SKILL_TYPE::DEFENSE);
        RunSeconds(1.5f);
        // Kept before the tap, because the offer is gone afterwards.
        const auto boost = BoostManager::instance->BatchOf(0).Offer().at(choice);
        EXPECT_THAT(TextsOf(Piece("Choices").Child(choice)), ElementsAre(boost->GetName()));
        Tap(Piece("Choices").Child(choice));
        EXPECT_THAT(BoostManager::instance->BatchOf(0).Applied(), ElementsAre(boost));
        EXPECT_THAT(TextsOf("Feed"), ElementsAre("You obtained a " + boost->GetName() + " boost"));
        EXPECT_FALSE(Piece("BoostOffer").IsActive());
        const auto listed = Piece("BoostList").GetAllInChildren<BoostUI>(Search::Active);
        ASSERT_THAT(listed, SizeIs(1));
        EXPECT_EQ(listed[0]->m_boost, boost);

        // The boost lasts as long as its tower, so destroying the tower takes it away again.
        Grid().CleanTree(choice, true);
        RunSeconds(1.5f);
        EXPECT_FALSE(listed[0]->Object().IsActive());
        ASSERT_THAT(TextsOf("Feed"), ElementsAre("You obtained a " + boost->GetName() + " boost",
                                                 "You lost a " + boost->GetName() + " boost"));
        // A message that is reused must be back at full size.
        EXPECT_EQ(Piece("Feed").Child(0).LocalScale(), Vec3(1));
        // Colour tells whose news it is, not whether it is good: the player's own loss is still
        // green.
        EXPECT_TRUE(IsGreen(FeedColors().back()));
        RunSeconds(3);
        EXPECT_THAT(TextsOf("Feed"), IsEmpty());
    }
}

TEST_F(HudTest, TheRivalsBoostsAreToldAsTheirsInRed) {
    StartMatch("TheFort_PaintMode");
    Conquer(0, 1, TREE_SKILL_TYPE::DEFENSE);
    RunSeconds(1.5f);
    // Nobody taps for the rivals; their boost is applied without an offer to the player within the
    // wait above.
    const std::string name = BoostManager::instance->BatchOf(1).Applied().at(0)->GetName();
    Grid().CleanTree(0, true);
    RunSeconds(1.5f);
    EXPECT_THAT(TextsOf("Feed"),
                ElementsAre("The rivals obtained a " + name + " boost", "The rivals lost a " + name + " boost"));
    for (const Color& color : FeedColors()) EXPECT_FALSE(IsGreen(color));
}

TEST_F(HudTest, KeysAndAControllerPickBoostsAndTheOfferShowsWhichWhileTheyAreInUse) {
    using enum InputEvent::Kind;
    StartMatch("TheFort_PaintMode");
    InputSystem& input = Service<InputSystem>();
    // Attaching a controller does not make it the active device, so no hints show until MarkActive
    // or a key press.
    InputDevice& pad = input.AttachController();
    const auto offer = [] { return BoostManager::instance->BatchOf(0).Offer(); };
    const auto shown = [](int place) { return TextsOf(Piece("Choices").Child(place)); };
    const auto padHints = [](int place) {
        const SceneObject& icon = Piece("Choices").Child(place);
        return std::pair(icon.FindChild("PadLeft")->IsActive(), icon.FindChild("PadRight")->IsActive());
    };

    Conquer(0, 0, TREE_SKILL_TYPE::DEFENSE);
    RunSeconds(1.5f);
    // A copy from before the choice, since the offer is asked for again for the second tower.
    const auto first = offer();
    EXPECT_THAT(shown(1), ElementsAre(first[1]->GetName())) << "a touch screen shows no keys";
    // This key picks nothing. It just makes the keyboard the device in use, which brings up the
    // numbers 1 and 2.
    input.Post({.kind = KeyDown, .key = Key::Up});
    RunFrames();
    EXPECT_THAT(shown(0), ElementsAre(first[0]->GetName(), "1"));
    EXPECT_THAT(shown(1), ElementsAre(first[1]->GetName(), "2"));
    input.Post({.kind = KeyUp, .key = Key::Up});
    // Digit 2 stands for the second place, so first[1] is the boost that gets applied.
    input.Post({.kind = KeyDown, .key = Key::Digit2});
    RunFrames(2);
    EXPECT_THAT(BoostManager::instance->BatchOf(0).Applied(), ElementsAre(first[1]));
    EXPECT_THAT(Audio::PlayedInScene(), Contains("click")) << "a key sounds as a tap does";
    EXPECT_FALSE(Piece("BoostOffer").IsActive());

    Conquer(1, 0, TREE_SKILL_TYPE::DEFENSE);
    RunSeconds(1.5f);
    const auto second = offer();
    input.MarkActive(pad);
    RunFrames();
    EXPECT_THAT(shown(0), ElementsAre(second[0]->GetName())) << "keys give way to the controller";
    // The left hint belongs to the first choice and the right hint to the second, matching the
    // directional pad press below.
    EXPECT_EQ(padHints(0), std::pair(true, false));
    EXPECT_EQ(padHints(1), std::pair(false, true));
    input.Post({.kind = KeyDown, .key = Key::Up});
    RunFrames();
    EXPECT_THAT(shown(1), ElementsAre(second[1]->GetName(), "2")) << "a key pressed after the controller";
    EXPECT_EQ(padHints(1), std::pair(false, false));
    input.Post({.kind = KeyUp, .key = Key::Up});
    // The key press above made the keyboard active again, so the controller has to be marked once
    // more.
    input.MarkActive(pad);
    pad.dpadLeft.Feed(true);
    RunFrames();
    // The first boost remains because its tower still stands, so the list grows in the order of
    // picking.
    EXPECT_THAT(BoostManager::instance->BatchOf(0).Applied(), ElementsAre(first[1], second[0]));
}

TEST_F(HudTest, OnlyTheControlsTakeTouches) {
    StartMatch("TheFort_BattleRoyale");
    // Messages, an elimination notice and a bucket are put up together, so that as many HUD items
    // as possible are there to be examined.
    GameUI::instance->ShowMessage("News", kWhite);
    GameUI::instance->ShowEliminatedMessage("News", Enemy());
    Human().EquipPainBucket(1, 1);
    RunSeconds(0.5f);
    for (const CanvasItem& item : Service<UiSystem>().Items()) {
        // An item may receive touches or block them, but one that does both would swallow input
        // meant for the controls beneath it.
        if (item.touchable && item.stopsTouches) {
            EXPECT_TRUE(item.object->IsWithin(ObjectNamed("TouchControls"))) << item.object->Name();
        }
    }
}

TEST_F(HudTest, ABucketsGaugeGoesWithItsCarrierAndWaitsAtTheScreensEdge) {
    StartMatch("TheFort_Bucket_2vs2");
    Enemy().EquipPainBucket(3, 12);
    // 22 units further along z takes the carrier past the top of the screen, where its gauge has
    // to wait.
    Enemy().Object().SetPosition(Human().GetPosition() + Vec3(0, 0, 22));
    RunSeconds(2);
    const SceneObject& gauge = OverlayPiece(Enemy(), "BucketSignal");
    ASSERT_TRUE(gauge.IsActive());
    EXPECT_FALSE(OverlayPiece(Human(), "BucketSignal").IsActive());
    const float fill = gauge.FindChild("progress")->Get<Image>()->fillAmount();
    // The upper bound equals 3 / 12, the ratio of the two values given to EquipPainBucket.
    EXPECT_TRUE(fill > 0 && fill <= 0.25f) << fill;
    EXPECT_NEAR(gauge.Position().y, Screen::Height(), 0.01f);
    EXPECT_LT(gauge.Up().y, -0.8f) << "its tip points up, out of the screen";

    Enemy().UnequipPaintBucket();
    // Checked without running a frame: the gauge goes at the moment the bucket does.
    EXPECT_FALSE(gauge.IsActive());
}

TEST_F(HudTest, ATicTacToeLineIsMarkedFromEndToEnd) {
    Screen::SetSize({720, 1280});
    StartMatch("TicTacToe");
    // Squares 0, 4 and 8 form a diagonal of the three by three board, which wins for team 0.
    for (const int square : {0, 4, 8}) Conquer(square, 0, TREE_SKILL_TYPE::PAINT);
    RunSeconds(4);
    EXPECT_FALSE(Piece("BoostOffer").IsActive()) << "the winning totem's offer would cover the board";
    EXPECT_THAT(TextsOf("ResultBanner"), ElementsAre("TIC TAC TOE"));
    EXPECT_EQ(Piece("ResultBanner").GetInChildren<Text>()->color(), Match().GetTeamColorScheme(0).uiColor);
    EXPECT_EQ(Piece("Curtain").Get<CanvasGroup>()->alpha(), 1);

    ASSERT_EQ(Piece("Curtain").ChildCount(), 2);
    const RectTransform& mark = *Piece("Curtain").Child(1).Get<RectTransform>();
    for (int square = 0; square < 9; ++square) {
        const Vec2 totem(Camera::Main()->WorldToScreenPoint(TreeAt(square).Object().Position()));
        EXPECT_TRUE(Camera::Main()->PixelRect().Contains(totem)) << square;
        // The mark is turned along the diagonal, so the point is brought into its own coordinates
        // before the test. A square number divisible by 4 is 0, 4 or 8; the mark must cover these
        // three and none of the other six.
        EXPECT_EQ(mark.rect().Contains(mark.Object().InverseTransformPoint(Vec3(totem, 0))), square % 4 == 0) << square;
    }
}

TEST_F(HudTest, ATicTacToeDrawHasNoCurtain) {
    StartMatch("TicTacToe");
    RunAt(0.01f);
    // As long as the wait after a won game, by which time a curtain would have shown.
    RunSeconds(4);
    EXPECT_THAT(TextsOf("ResultBanner"), ElementsAre("DRAW!"));
    EXPECT_FALSE(Piece("Curtain").IsActive());
}

class RoyaleHudTest : public HudTest {
protected:
    // The list is kept in ranking order, so back() is the player who goes out next.
    static const std::vector<Ref<Player>>& Alive() { return Match().battleRoyaleController()->alivePlayers(); }
    static auto Bars() { return Piece("Board").GetAllInChildren<BattleRoyaleLeaderboardBar>(Search::Active); }

    void EndRound() {
        // The timer is put to zero, and further frames let the elimination or the end of the match
        // take effect.
        RunAt(0);
        RunFrames();
    }
};

TEST_F(RoyaleHudTest, TheBoardRanksTheSurvivorsByTheirShare) {
    StartMatch("TheFort_BattleRoyale");
    ASSERT_THAT(Bars(), SizeIs(11));
    // These refer to the bars themselves, not to places on the board, so they still mean the same
    // players after the ranking changes.
    const Ref<BattleRoyaleLeaderboardBar> own = Bars().front();
    const Ref<BattleRoyaleLeaderboardBar> rival = Bars().back();
    const int rivalTeam = Alive().back()->TeamId();
    EXPECT_THAT(TextsOf(own->Object()), ElementsAre("1.", "0.00%")) << "nothing is painted yet";
    EXPECT_TRUE(own->m_outlineImage->Object().IsActive() && !rival->m_outlineImage->Object().IsActive());

    // One area goes to the player and three to the rival, so the rival must climb from last place
    // to first.
    for (const int area : {0, 1, 2, 3}) Conquer(area, area == 0 ? 0 : rivalTeam, TREE_SKILL_TYPE::DEFENSE);
    RunSeconds(2);
    const float share = static_cast<float>(TilesOf(rivalTeam)) / Match().m_totalScore;
    EXPECT_THAT(TextsOf(rival->Object()), ElementsAre("1.", testing::EndsWith("%")));
    // Labels show two decimals, so the parsed number may differ from the exact share by rounding
    // alone.
    EXPECT_NEAR(std::stof(TextsOf(rival->Object()).back()), share * 100, 0.01f);
    EXPECT_EQ(own->m_position->text(), "2.");
    const Rect first = rival->Get<RectTransform>()->ScreenRect();
    const Rect second = own->Get<RectTransform>()->ScreenRect();
    // Compares the lower edge of the first row with the upper edge of the second: the rows may not
    // overlap.
    EXPECT_GT(first.Min().y, second.Max().y);
    EXPECT_GT(first.width, second.width);
}

// Whole royales among bots that play: in every frame the rows, read by their ranks, show shares from the largest down.
TEST_F(RoyaleHudTest, EveryFrameTheRowsRunByTheSharesThatTheyShow) {
    for (const uint64_t seed : {1, 2, 3, 4}) {
        RestartGame(seed);
        StartMatch("TheFort_BattleRoyale");
        // Input is switched on for each participant that has a controller, so that the bots really
        // play.
        for (const Ref<Player>& player : Match().Participants()) {
            if (player->inputController) player->inputController->SetEnabled(true);
        }
        Autopilot::Engage(Difficulty::Level::HARD);
        for (int frame = 0; Match().IsPlaying(); ++frame) {
            RunFrames();
            std::vector<std::pair<int, std::string>> rows;
            for (const Ref<BattleRoyaleLeaderboardBar>& bar : Bars())
                rows.emplace_back(std::stoi(bar->m_position->text()), bar->m_score->text());
            // Sorting by the printed rank gives the order a reader sees. The ranks must then run
            // from 1 without gaps or repeats, and equal shares are allowed next to each other.
            std::ranges::sort(rows);
            ASSERT_EQ(rows.size(), Alive().size());
            std::string board = fmt::format("seed {}, frame {}:", seed, frame);
            for (const auto& [rank, share] : rows) board += fmt::format(" {}. {}", rank, share);
            for (size_t row = 0; row < rows.size(); ++row) {
                ASSERT_EQ(rows[row].first, static_cast<int>(row) + 1) << board;
                if (row > 0) {
                    ASSERT_GE(std::stod(rows[row - 1].second), std::stod(rows[row].second)) << board;
                }
            }
        }
    }
}

// The rules rank by exact scores; two rows that show the same share must not trade places when those flip.
TEST_F(RoyaleHudTest, RowsThatShowTheSameShareKeepTheirPlaces) {
    StartMatch("TheFort_BattleRoyale", "Board/BattleRoyaleLeaderboard: {m_useMaxPossibleScore: true}");
    // So that a tile is a thousandth of a percent, and a few tiles more or less may show as the same share.
    Match().m_maxPossibleScore = 100'000;
    const auto bars = Bars();
    const std::vector<Ref<Player>> players = Alive();
    ASSERT_EQ(bars.size(), players.size());
    // Two neighbours in the middle. The same index is used for bars and players, which match up at
    // the start.
    const size_t ahead = 5;
    const size_t behind = 6;
    const auto dealAndShow = [&](int aheadTiles, int behindTiles) {
        // Indexed by team, with zero for everyone else, so these two hold the first two places.
        std::vector<int> tiles(players.size());
        tiles.at(players[ahead]->TeamId()) = aheadTiles;
        tiles.at(players[behind]->TeamId()) = behindTiles;
        DealTiles(tiles);
        RunSeconds(0.5f);
        return std::vector{TextsOf(bars[ahead]->Object()), TextsOf(bars[behind]->Object())};
    };
    ASSERT_EQ(dealAndShow(130, 120), (std::vector<Lines>{{"1.", "0.13%"}, {"2.", "0.12%"}}));

    // 121 and 124 tiles are 0.121 and 0.124 percent, both shown as 0.12%. The exact order has
    // flipped, yet the rows stay put.
    EXPECT_EQ(dealAndShow(121, 124), (std::vector<Lines>{{"1.", "0.12%"}, {"2.", "0.12%"}}));
    EXPECT_EQ(Alive().front(), players[behind]) << "the rules do rank the rows the other way";

    // 126 tiles round to 0.13%, so the difference is visible now and the rows trade places.
    EXPECT_EQ(dealAndShow(121, 126), (std::vector<Lines>{{"2.", "0.12%"}, {"1.", "0.13%"}}));
}

TEST_F(RoyaleHudTest, AfterTheScreenTurnsTheResultStandsWhereItWasPutForThatSide) {
    Screen::SetSize({1280, 720});
    StartMatch("TheFort_BattleRoyale");
    // An early lead keeps the player from being last while the other rivals are eliminated.
    Conquer(0, 0, TREE_SKILL_TYPE::DEFENSE);
    RunFrames(5);
    while (Alive().size() > 2) EndRound();
    ASSERT_THAT(TextsOf("ResultBanner"), ElementsAre("Face to Face!!"));

    Screen::SetSize({720, 1280});
    const int rivalTeam = (Alive().front() == Match().m_player ? Alive().back() : Alive().front())->TeamId();
    // Just long enough to reach the rival's team, which gets all 50 tiles. The player's team has
    // none and drops to last place.
    std::vector<int> tiles(static_cast<size_t>(rivalTeam) + 1);
    tiles.back() = 50;
    DealTiles(tiles);
    RunFrames(5);
    ASSERT_EQ(Alive().back(), Match().m_player);
    EndRound();
    EXPECT_THAT(TextsOf("Readouts"), Contains("Eliminated!"));
    const Rect banner = Piece("ResultBanner").Get<RectTransform>()->ScreenRect();
    for (const Ref<BattleRoyaleLeaderboardBar>& bar : Bars()) {
        EXPECT_GT(bar->Get<RectTransform>()->ScreenRect().y, banner.y + banner.height) << "the board stays in sight";
    }
    // The offset for upright screens must hold, although the banner was already shown once while
    // the screen was wide.
    EXPECT_EQ(Piece("ResultBanner").Get<RectTransform>()->anchoredPosition().y, -640);
}

TEST_F(RoyaleHudTest, ARivalsBoostIsToldUnderItsName) {
    StartMatch("TheFort_BattleRoyale");
    const Player& rival = *Alive().back();
    Conquer(0, rival.TeamId(), TREE_SKILL_TYPE::DEFENSE);
    RunSeconds(1.5f);
    // With one player per team, the feed gives the rival's name in place of "The rivals".
    const std::string name = BoostManager::instance->BatchOf(rival.TeamId()).Applied().at(0)->GetName();
    EXPECT_THAT(TextsOf("Feed"), ElementsAre(PlayerIngameUI::NameOf(rival) + " obtained a " + name + " boost"));
    EXPECT_FALSE(IsGreen(FeedColors().at(0)));
}

TEST_F(RoyaleHudTest, TheLastIsWarnedThenAnnouncedDownToTheDuel) {
    StartMatch("TheFort_BattleRoyale");
    // Puts the player ahead, so that somebody else is last and gets the warning.
    Conquer(0, 0, TREE_SKILL_TYPE::DEFENSE);
    RunFrames(5);
    Player& last = *Alive().back();
    EXPECT_FALSE(OverlayPiece(last, "Warning").IsActive());
    RunAt(3);
    // The warning belongs to one player at a time; the others must not show it.
    for (const Ref<Player>& player : Alive()) EXPECT_EQ(OverlayPiece(*player, "Warning").IsActive(), player == &last);

    // Puts a tower banner up right before the round ends, so that the elimination notice has
    // something to push aside.
    Conquer(1, 0, TREE_SKILL_TYPE::DEFENSE);
    RunFrames(2);
    EXPECT_THAT(TextsOf("TreeBanner"), ElementsAre("YOU CONQUERED A TOWER"));
    EndRound();
    EXPECT_THAT(TextsOf("EliminatedBanner"), ElementsAre(PlayerIngameUI::NameOf(last) + " got eliminated!"));
    EXPECT_THAT(Bars(), SizeIs(10));
    // While the elimination notice is up, tower news is dropped and not queued: "Unseen" does not
    // return when "Fresh" is shown later.
    GameUI::instance->ShowTreeMessage("Unseen", kWhite, TREE_SKILL_TYPE::NONE);
    EXPECT_THAT(TextsOf("TreeBanner"), IsEmpty());
    RunSeconds(2);
    GameUI::instance->ShowTreeMessage("Fresh", kWhite, TREE_SKILL_TYPE::NONE);
    EXPECT_THAT(TextsOf("TreeBanner"), ElementsAre("Fresh")) << "what was pushed aside stays away";

    while (Alive().size() > 2) EndRound();
    EXPECT_THAT(TextsOf("ResultBanner"), ElementsAre("Face to Face!!"));
    RunSeconds(2.1f);
    EXPECT_THAT(TextsOf("ResultBanner"), IsEmpty());
    // Two players are left, so this round decides the match in favour of the player, who has led
    // since the start.
    EndRound();
    EXPECT_THAT(TextsOf("Readouts"), Contains("You are the number one!"));
    EXPECT_THAT(TextsOf("EliminatedBanner"), IsEmpty());
}

}  // namespace
}  // namespace smudgery
