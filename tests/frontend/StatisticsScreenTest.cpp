/*
 * Works the developer statistics scene through its buttons and reads the sheet's text lines back.
 * Each test starts on a freshly loaded scene, and one loads it again to see which choices outlast
 * that. The path helpers dereference whatever they look up, so every path here must match an
 * object in the scene.
 */
#include "characters/skills/Skill.h"
#include "characters/skills/movement/SkillSpinner.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/touch/TouchControls.h"
#include "match/pickups/AxeSpawnSystem.h"
#include "support/MatchTest.h"

namespace smudgery {
namespace {

class StatisticsScreenTest : public MatchTest {
protected:
    StatisticsScreenTest() { Open(); }

    void Open() {
        Scene::LoadNow("SC_Dev_Statistics");
        RunFrames(2);
    }

    static SceneObject& OnPage(const std::string& path) { return *Scene::Find("Statistics/Page/" + path); }
    static void Press(const std::string& path) { OnPage(path).Get<Button>()->Click(); }
    static std::string Line(const std::string& name) { return OnPage("Sheet/" + name).Get<Text>()->text(); }
};

TEST_F(StatisticsScreenTest, StartsPlayAtOnceAsTheChosenArchetypeWithItsOwnSkill) {
    EXPECT_EQ(Line("Song"), "Song: music");
    Press("Archetypes/Spinner");
    Press("Skills/Shield");
    EXPECT_EQ(Line("Line0"), "Archetype : Spinner");
    EXPECT_EQ(Line("Line1"), fmt::format("Speed : {}", Match().GetPlayerStats(2).speed));
    EXPECT_EQ(Line("Line5"), "Weight : HEAVY");

    // The button is a toggle: after the first press no spawn system is left in the scene, after
    // the second there is one again.
    Press("Axes");
    EXPECT_FALSE(Scene::FindFirst<AxeSpawnSystem>());
    Press("Axes");
    EXPECT_TRUE(Scene::FindFirst<AxeSpawnSystem>());

    EXPECT_FALSE(Match().IsPlaying() || TouchControls::IsOn());
    Press("Play");
    EXPECT_TRUE(Match().IsPlaying() && TouchControls::IsOn());
    EXPECT_EQ(Human().m_currentSpeed, Match().GetPlayerStats(2).speed);
    EXPECT_TRUE(Human().skill().As<SkillSpinner>());
}

TEST_F(StatisticsScreenTest, ShowsEverySkillWithoutKeepingItAndRemembersOnlyTheArchetype) {
    const std::string firstSkill = Line("Line8");
    // Counted before the clicks, so a previewed skill that stayed behind would raise the count at
    // the end.
    const size_t skillsInScene = Scene::FindAll<Skill>(Search::All).size();
    for (const Ref<SceneObject>& button : OnPage("Skills").Children()) {
        button->Get<Button>()->Click();
        RunFrames();
    }
    EXPECT_NE(Line("Line8"), firstSkill);
    EXPECT_EQ(Scene::FindAll<Skill>(Search::All).size(), skillsInScene);

    Press("Archetypes/Jumper");
    // Loading anew separates the two choices: the archetype is still Jumper, while the skill line
    // is back at the first skill.
    Open();
    EXPECT_EQ(Line("Line0"), "Archetype : Jumper");
    EXPECT_TRUE(OnPage("Archetypes/Jumper/Ring").IsActive());
    EXPECT_EQ(Line("Line8"), firstSkill);
}

}  // namespace
}  // namespace smudgery
