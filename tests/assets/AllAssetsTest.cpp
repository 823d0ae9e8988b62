// Every shipped asset loads, and everything that one of them or the code names is there.

#include <fstream>
#include <regex>
#include <set>

#include "engine/animation/AnimationSet.h"
#include "engine/assets/Assets.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/render/Sprite.h"
#include "engine/render/shapes/MeshBuilder.h"
#include "support/GameTest.h"

namespace smudgery {
namespace {

class AllAssetsTest : public GameTest {
protected:
    void ExpectEachLoads(const std::string& folder, const std::string& extension, const auto& load) {
        const std::vector<std::string> paths = Assets::List(folder, extension);
        EXPECT_THAT(paths, testing::Not(testing::IsEmpty()));
        for (const std::string& path : paths) {
            EXPECT_NO_THROW(load(path)) << path;
            EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << path;
        }
    }

    /// What the first group of `pattern` matches, in all lines of a folder of the repository that contain `mark`.
    static std::set<std::string> WordsIn(const std::string& folder, const std::string& mark, const char* pattern) {
        const std::regex expression(pattern);
        std::set<std::string> words;
        for (const auto& file : std::filesystem::recursive_directory_iterator(SourceFolder() / folder)) {
            std::ifstream text(file.path());
            for (std::string line; file.is_regular_file() && std::getline(text, line);) {
                if (line.find(mark) == line.npos) continue;
                words.insert(std::sregex_token_iterator(line.begin(), line.end(), expression, 1), {});
            }
        }
        return words;
    }
};

TEST_F(AllAssetsTest, ModelsAnimationsAndPicturesLoad) {
    ExpectEachLoads("models", ".yaml", LoadModel);
    ExpectEachLoads("animations", ".yaml", Assets::Load<AnimationSet>);
    ExpectEachLoads("icons", ".svg", [](const std::string& name) { EXPECT_GT(Sprite(name).Size().x, 0); });
}

TEST_F(AllAssetsTest, TemplatesLoad) {
    // One that others build on may name objects around it; it is loaded with them.
    const std::set<std::string> builtOn = WordsIn("assets", "base:", R"(base: ([\w/]+))");
    ExpectEachLoads("templates", ".yaml", [&](const std::string& path) {
        if (!builtOn.contains(path)) Assets::Template(path);
    });
}

TEST_F(AllAssetsTest, ScenesOpen) {
    for (const std::string& name : Assets::SceneNames()) {
        EXPECT_TRUE(Scene::LoadNow(name));
        RunFrames(2);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << name;
    }
}

TEST_F(AllAssetsTest, TheSoundsThatAreNamedAreThoseWithARecipe) {
    std::set<std::string> named = WordsIn("assets", "m_", R"(m_(?:\w+S|s)ound: (\w+))");
    for (const char* mark : {"Audio::Play", "PlaySound(", "PlayAtUser(", "Sound = ", "m_sound = ", ": RammingSkill("}) {
        named.merge(WordsIn("src", mark, R"re("([a-z_]+)")re"));
    }
    EXPECT_THAT(named, testing::UnorderedElementsAreArray(SoundRecipe::Ids()));
}

}  // namespace
}  // namespace smudgery
