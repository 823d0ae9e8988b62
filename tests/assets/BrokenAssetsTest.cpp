// Damaged assets, as a new user, a modder or another program leaves them: each fault is named once, with its file and
// line, as it loads, and the game goes on without what is broken or refuses the scene.

#include <fstream>
#include <regex>
#include <sstream>

#include "app/GamePreferences.h"
#include "characters/input/APlayerInputController.h"
#include "characters/skills/Skill.h"
#include "characters/skills/SkillType.h"
#include "engine/assets/Assets.h"
#include "engine/render/Drawing.h"
#include "profile/RewardManager.h"
#include "support/MatchTest.h"

namespace smudgery {
namespace {

using enum SKILL_TYPE;

// One file to write over the shipped assets before the game restarts.
struct Damage {
    // Path within the asset folder, extension included. It may run through what should be a file:
    // models/props/Hollow.yaml/notes.txt makes a folder out of the model's path.
    std::string file;
    // The file's whole content, not a change to it; an empty string gives an empty file.
    std::string content;
};

// One row of the table: what to damage, how to make the game meet the damage, and what it may and
// may not report. The rows fill the fields by position, so a new field belongs at the end or every
// row shifts. The defaults suit damage that a match meets as it loads and that costs no item.
struct BrokenAsset {
    std::string name;
    // More than one entry where a fault takes two files, as when a level names a model and a
    // folder stands in that model's place.
    std::vector<Damage> damage;
    /// Part of the one message that names the fault.
    std::string message;
    /// What is checked in the game that loads the damage.
    enum class Probe {
        // A match in which a Bomb, a Mine and a Missile are thrown one after another, and which
        // must still be running afterwards.
        ThrowItems,
        OpenEmptyScene,
        // The same as ThrowItems, but a picture is drawn first, so that the shaders are needed.
        DrawMatch,
        ReadRewards,
        ChangeScenes,
        // This one and the next ask for a scene that the game has to refuse, and check that the
        // player is still in the main menu.
        OpenRefusedScreen,
        OpenRefusedMatch,
        TakeBucket,
        RevealCharacter
    } probe = Probe::ThrowItems;
    /// For ThrowItems: the item that can't be thrown, if any; every other one of these can.
    std::optional<SKILL_TYPE> unthrowable;
    /// Part of a message that shows that more was lost than what is broken.
    std::string lostMore;
};

// The using declaration makes SourceFolder public here, so that the free functions below can call
// it. They run while the table is being built, before any test object exists.
struct Source : EngineTest {
    using EngineTest::SourceFolder;
};

// Read as binary, so that the bytes stay as shipped on every platform. A file that can't be opened
// gives an empty string, not an error.
std::string Shipped(const std::string& file) {
    std::ifstream stream(Source::SourceFolder() / "assets" / file, std::ios::binary);
    return (std::stringstream() << stream.rdbuf()).str();
}

/// A shipped file with one change.
std::string Edited(const std::string& file, const std::string& from, const std::string& to) {
    std::string text = Shipped(file);
    const size_t at = text.find(from);
    // A change that no longer fits would leave the asset whole, and its row would test nothing.
    // Because the table is built during static initialisation, the exception isn't caught and ends
    // the program before a test runs. An empty text from Shipped ends here too.
    if (at == std::string::npos) throw std::logic_error(file + " has no '" + from + "'");
    // Changes the first match and leaves later ones as they are, so `from` has to be long enough
    // to hit the right place.
    return text.replace(at, from.size(), to);
}

std::string CutInHalf(const std::string& file) {
    const std::string text = Shipped(file);
    // Half by bytes, wherever that falls, as when a copy was broken off.
    return text.substr(0, text.size() / 2);
}

// These two stand above the table because it uses them while it is initialised, and within one
// file that happens from top to bottom.
const std::string kMine = "templates/Skills/PF_SkillMine.yaml";
const std::string kBomb = "templates/Projectiles/PF_Bomb.yaml";

const BrokenAsset kCases[] = {
    {"MistypedOrDeletedProjectile",
     {{kMine, Edited(kMine, "@Projectiles/PF_Mine", "@Projectiles/PF_Mien")}},
     "templates/Skills/PF_SkillMine.yaml:8: unknown template 'Projectiles/PF_Mien'",
     BrokenAsset::Probe::ThrowItems,
     Mine},
    {"ProjectileWithAYamlError",
     {{kBomb, Shipped(kBomb) + "  m_stun: [1\n"}},
     "templates/Projectiles/PF_Bomb.yaml:",
     BrokenAsset::Probe::ThrowItems,
     Bomb},
    {"ProjectileThatBuildsOnItself",
     {{kBomb, Edited(kBomb, "base: Projectiles/Flying", "base: Projectiles/PF_TreeBomb")}},
     "templates/Projectiles/PF_Bomb.yaml:1: 'Projectiles/PF_TreeBomb' builds on itself",
     BrokenAsset::Probe::ThrowItems,
     Bomb},
    {"ProjectileWithBaseTwice",
     {{kBomb, Edited(kBomb, "base: Projectiles/Flying", "base: Projectiles/Flying\nbase: Projectiles/Flying")}},
     "templates/Projectiles/PF_Bomb.yaml:2: 'base' is given twice",
     BrokenAsset::Probe::ThrowItems,
     Bomb},
    {"ProjectileWithASecondDocument",
     {{kBomb, Edited(kBomb, "m_explosionRadius: 3", "m_explosionRadius: &radius 3") +
                  "---\nProjectile: {m_explosionRadius: *radius}\n"}},
     "templates/Projectiles/PF_Bomb.yaml:13: a second document begins here",
     BrokenAsset::Probe::ThrowItems,
     Bomb},
    {"BrokenModel",
     {{"models/items/Bomb.yaml", "parts:\n  - {shape: Capsule, size: [0.1, 1\n"}},
     "models/items/Bomb.yaml:3:"},
    {"ModelWithANegativeSize",
     {{"models/items/Bomb.yaml", Edited("models/items/Bomb.yaml", "size: 0.62", "size: -0.62")}},
     "models/items/Bomb.yaml:2: a shape's size can't be negative"},
    {"ModelRepeatedPastItsLimit",
     {{"models/items/Bomb.yaml", Edited("models/items/Bomb.yaml", "size: 0.62", "size: 0.62, repeat: 5000")}},
     "models/items/Bomb.yaml:2: 'repeat' and 'around' must make between 1 and 1000 copies"},
    {"LineUpWithoutASlot",
     {{"templates/Screens/Teams.yaml", Edited("templates/Screens/Teams.yaml", "      Own2: *own\n", "")}},
     "scenes/rigs/screens/Loading.yaml:15: unknown object 'Own2'"},
    {"MistypedFriendBot",
     {{"scenes/rigs/bots/Paint.yaml", Edited("scenes/rigs/bots/Paint.yaml", "Friends/Easy", "Friends/Eazy")}},
     "unknown template 'Bots/Friends/Eazy'"},
    {"BrokenShaderFile", {{"shaders/Toon.yaml", "properties: [\n"}}, "shaders/Toon.yaml:2:"},
    {"BrokenAnimation", {{"animations/Tumble.yaml", "clips: {Spin: [\n"}}, "animations/Tumble.yaml:"},
    {"EmptyColourScheme", {{"data/Colors/Green.yaml", ""}}, "data/Colors/Green.yaml:1: the file is empty"},
    {"CutOffPicture", {{"icons/items/bomb.svg", CutInHalf("icons/items/bomb.svg")}}, "icons/items/bomb.svg:"},
    {"MistypedPicture",
     {{"scenes/SC_TrophyRoad.yaml", Edited("scenes/SC_TrophyRoad.yaml", "icon: road/flag,", "icon: road/nosuchflag,")}},
     "scenes/SC_TrophyRoad.yaml:39: unknown picture 'road/nosuchflag'",
     BrokenAsset::Probe::ChangeScenes,
     std::nullopt,
     "icons/road/nosuchflag.svg"},
    // Only a file of that name counts, from whichever asset folder has one; here none has.
    {"FolderInPlaceOfAModel",
     {{"scenes/levels/Base.yaml", Edited("scenes/levels/Base.yaml", "{model: props/Crate}", "{model: props/Hollow}")},
      {"models/props/Hollow.yaml/notes.txt", "A folder where the model should be.\n"}},
     "models/props/Hollow.yaml:1: a folder stands in the file's place"},
    {"NoColourPairs", {{"data/ColorPairsData.yaml", "colorPairs: []\n"}}, "data/ColorPairsData.yaml:1: there are no"},
    {"EmptyColourData", {{"data/ColorPairsData.yaml", ""}}, "data/ColorPairsData.yaml:1: the file is empty"},
    {"BadPaletteColour",
     {{"data/Palette.yaml", Edited("data/Palette.yaml", "ink: \"#171233\"", "ink: \"#17123\"")}},
     "data/Palette.yaml:14: the colour 'ink'"},
    {"EmptySceneFile",
     {{"scenes/SC_Blank.yaml", "# Nothing yet.\n"}},
     "scenes/SC_Blank.yaml:1:",
     BrokenAsset::Probe::OpenEmptyScene},
    {"EmptyScreen",
     {{"scenes/SC_TrophyRoad.yaml", ""}},
     "scenes/SC_TrophyRoad.yaml:1: the file is empty",
     BrokenAsset::Probe::OpenRefusedScreen},
    {"MatchWithoutObjects",
     {{"scenes/SC_Map_TheFort_PaintMode.yaml", "# The fort, as two against two.\nobjects:\n"}},
     "scenes/SC_Map_TheFort_PaintMode.yaml:2: 'objects' holds nothing",
     BrokenAsset::Probe::OpenRefusedMatch},
    {"BrokenShaderPrelude",
     {{"shaders/Prelude.glsl", Edited("shaders/Prelude.glsl", ";", "; @")}},
     "shaders/Prelude.glsl:",
     BrokenAsset::Probe::DrawMatch},
    {"EmptyShaderPrelude",
     {{"shaders/Prelude.glsl", ""}},
     "shaders/Prelude.glsl:1: the file is empty",
     BrokenAsset::Probe::DrawMatch,
     std::nullopt,
     ".yaml:"},
    {"BrokenFadeOverlay",
     {{"templates/UI/PF_Fade.yaml", "Fade: {m_canvasGroup: [\n"}},
     "templates/UI/PF_Fade.yaml:",
     BrokenAsset::Probe::ChangeScenes},
    {"BrokenSoundMixer",
     {{"data/Audio/MasterMixer.yaml", "groups: [\n"}},
     "data/Audio/MasterMixer.yaml:",
     BrokenAsset::Probe::ChangeScenes},
    {"BrokenLayerTable", {{"data/Layers.yaml", "layers: [\n"}}, "data/Layers.yaml:2:"},
    {"BrokenBoostButton", {{"templates/Hud/Boost.yaml", "BoostUI: {m_icons: [\n"}}, "templates/Hud/Boost.yaml:2:"},
    {"BrokenTotem", {{"templates/Trees/PF_Totem.yaml", "Tree: {m_skill: [\n"}}, "templates/Trees/PF_Totem.yaml:2:"},
    {"BrokenProp",
     {{"templates/Props/Butterfly.yaml", "Flutter: [\n"}},
     "templates/Props/Butterfly.yaml:2:",
     BrokenAsset::Probe::ThrowItems,
     std::nullopt,
     "is not in the legend"},
    {"BrokenBucketItem",
     {{"templates/Skills/PF_SkillBucket.yaml", "SkillBucket:\n  m_name: [\n"}},
     "templates/Skills/PF_SkillBucket.yaml:",
     BrokenAsset::Probe::TakeBucket},
    {"MistypedRevealPanels",
     {{"scenes/SC_New_Character.yaml", Edited("scenes/SC_New_Character.yaml", "m_panels: Panels", "m_panels: Panles")}},
     "scenes/SC_New_Character.yaml:6: unknown object 'Panles'",
     BrokenAsset::Probe::RevealCharacter},
    {"RepeatedRewardId",
     {{"data/Rewards/Definitions.yaml",
       Edited("data/Rewards/Definitions.yaml", "m_id: 2, m_type: SKILL", "m_id: 1, m_type: SKILL")}},
     "data/Rewards/Definitions.yaml:5: the reward id 1 is given twice",
     BrokenAsset::Probe::ReadRewards},
};

// Runs one row of the table. Probe plays the part of the game that meets the damage, and
// HoldsAndThrows serves the probes that throw items; the messages are judged afterwards, in the
// test itself.
class BrokenAssetsTest : public MatchTest, public testing::WithParamInterface<BrokenAsset> {
protected:
    /// Whether the human, given an item of this kind, holds it and can throw it.
    std::pair<bool, bool> HoldsAndThrows(SKILL_TYPE kind) {
        // The slot is emptied before the old item is destroyed, so the player doesn't hold an
        // object that is gone.
        if (const Ref<Skill> earlier = std::exchange(Human().m_item, nullptr)) earlier->Object().DestroyNow();
        Human().AddItem(kind, false);
        const Ref<Skill> given = Human().item();
        RunFrames(2);
        // Compares with the item first given: an item that was refused or dropped in those two
        // frames counts as not held, and so as not thrown.
        if (!given || Human().item() != given) return {false, false};
        const int used = Human().numItemsUsed();
        APlayerInputController& input = *Human().inputController;
        input.m_aimDirectionX = 0.5f;
        // The tap is set for a single frame and then taken back, so that it stands for one press
        // and not for a button held down.
        input.m_aimTapEvent = true;
        RunFrames();
        input.m_aimTapEvent = false;
        RunFrames(3);
        // Whatever is still in the hand is cleared away, so that the next kind starts from an
        // empty slot.
        if (const Ref<Skill> unused = Human().m_item) unused->Object().DestroyNow();
        Human().m_item = nullptr;
        // A throw shows in the player's count of used items, so an item that is held but does
        // nothing gives {true, false} and fails either expectation.
        return {true, Human().numItemsUsed() > used};
    }

    void Probe(const BrokenAsset& broken) {
        switch (broken.probe) {
            case BrokenAsset::Probe::ThrowItems:
            case BrokenAsset::Probe::DrawMatch:
                StartMatch("TheFort_PaintMode");
                // Comes before the throws, so that a shader fault is met first and the match then
                // has to go on with it.
                if (broken.probe == BrokenAsset::Probe::DrawMatch) Drawing::Capture();
                for (const SKILL_TYPE kind : {Bomb, Mine, Missile}) {
                    // One that can't be thrown leaves the hand at once, to make room for the next.
                    const bool works = kind != broken.unthrowable;
                    // Held and thrown go together: if Bomb is the broken one, it must give {false,
                    // false} while Mine and Missile give {true, true}. Without an unthrowable item
                    // the comparison holds for all three kinds.
                    EXPECT_EQ(HoldsAndThrows(kind), std::pair(works, works)) << EnumName(kind);
                }
                RunSeconds(3);
                EXPECT_TRUE(Match().IsPlaying());
                break;
            case BrokenAsset::Probe::OpenEmptyScene:
                // The scene that is open must survive the failed load, and Keeper is the object
                // that shows it.
                OpenScene("objects: {Keeper: {}}");
                EXPECT_FALSE(Scene::LoadNow("SC_Blank"));
                EXPECT_NO_THROW(ObjectNamed("Keeper")) << "the open scene stays";
                break;
            case BrokenAsset::Probe::OpenRefusedScreen:
            case BrokenAsset::Probe::OpenRefusedMatch:
                // Starts from a screen that works, so that there is a known place to stay in. The
                // scene and the flow's own record are checked separately, because a refusal could
                // leave the two in disagreement.
                GoTo(FlowManager::SCENE::MAIN_MENU);
                FlowManager::Instance().GoTo(broken.probe == BrokenAsset::Probe::OpenRefusedMatch
                                                 ? FlowManager::SCENE::MAP_THEFORT_PAINT
                                                 : FlowManager::SCENE::TROPHY_ROAD,
                                             false);
                RunSeconds(2);
                EXPECT_EQ(Scene::Name(), "SC_Character_Selection") << "the player stays where they were";
                EXPECT_EQ(FlowManager::Instance().m_currentScene, FlowManager::SCENE::MAIN_MENU)
                    << "and the flow knows";
                // A flow still busy with the refused change would take no further one, so it has
                // to be idle again.
                EXPECT_TRUE(FlowManager::Instance().IsIdle());
                break;
            case BrokenAsset::Probe::ChangeScenes:
                GoTo(FlowManager::SCENE::MAIN_MENU);
                GamePreferences::Instance().SetSound(false);
                FlowManager::Instance().GoTo(FlowManager::SCENE::TROPHY_ROAD, false);
                RunSeconds(2);
                EXPECT_EQ(Scene::Name(), "SC_TrophyRoad");
                EXPECT_TRUE(FlowManager::Instance().IsIdle());
                Drawing::Capture();  // A picture is drawn only when it is first shown.
                break;
            case BrokenAsset::Probe::TakeBucket: {
                StartMatch("TheFort_PaintMode");
                // Remembered before the attempt, to show that a failed bucket doesn't cost the
                // player the item in hand.
                const Ref<Skill> held = Human().item();
                EXPECT_FALSE(Human().EquipPainBucket(4, 10));
                EXPECT_FALSE(Human().BucketEquipped());
                EXPECT_EQ(Human().item(), held) << "what it held stays in its hand";
                RunSeconds(1);
                EXPECT_TRUE(Match().IsPlaying());
                break;
            }
            case BrokenAsset::Probe::RevealCharacter:
                GoTo(FlowManager::SCENE::NEW_CHARACTER);
                // Time for the reveal to run its course. Without its panels it must still lift the
                // curtain and show both buttons, or the player couldn't leave the screen.
                RunSeconds(4);
                EXPECT_FALSE(ObjectNamed("Curtain").IsActive()) << "the curtain lifts";
                EXPECT_TRUE(ObjectNamed("Back").IsActive() && ObjectNamed("Equip").IsActive()) << "the ways on show";
                break;
            case BrokenAsset::Probe::ReadRewards: {
                const RewardManager& rewards = RewardManager::instance();
                // An ASSERT, because the next line reads through the pointer.
                ASSERT_NE(rewards.GetRewardById(1), nullptr);
                EXPECT_EQ(rewards.GetRewardById(1)->m_value, 1) << "the first of the two is kept";
                EXPECT_NE(rewards.GetRewardById(3), nullptr) << "the rest of the road is kept";
                break;
            }
        }
    }
};

// The order matters: the damage is written first, then the game restarts so that files read at the
// start are read damaged, and the messages are taken once the probe is over. Faults found at the
// start and faults found during play are thus judged together.
TEST_P(BrokenAssetsTest, IsNamedOnceWithFileAndLineAndTheGameGoesOn) {
    const BrokenAsset& broken = GetParam();
    for (const Damage& damage : broken.damage) WriteAsset(damage.file, damage.content);
    RestartGame();
    Probe(broken);

    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(broken.message)));
    // A knock-on message, such as one about the picture file after the scene's line has been
    // named, would send the reader to the wrong place.
    if (!broken.lostMore.empty()) {
        EXPECT_THAT(errors, testing::Not(testing::Contains(testing::HasSubstr(broken.lostMore))));
    }
    // A path, one of three extensions, a line number and a text, as in "data/Layers.yaml:2: ...".
    // The dot doesn't match a line break, so a message of several lines fails too.
    const std::regex named(R"(^[\w/.]+\.(yaml|svg|glsl):\d+: .+)");
    for (const std::string& error : errors) {
        EXPECT_TRUE(std::regex_match(error, named)) << "names no file and line: " << error;
        // A message counts itself, so 1 means that no other is equal to it.
        EXPECT_EQ(std::ranges::count(errors, error), 1) << "reported more than once: " << error;
    }
}

// The row's name becomes part of the test's name, so a failure tells which damage caused it.
// GoogleTest needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, BrokenAssetsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<BrokenAsset>& tried) { return tried.param.name; });

}  // namespace
}  // namespace smudgery
