#include "engine/assets/Assets.h"
#include "engine/render/renderers/LineRenderer.h"
#include "profile/colors/Colorize.h"
#include "profile/colors/ColorsManager.h"
#include "support/MatchTest.h"

namespace smudgery {
namespace {

class ColorsTest : public MatchTest {
protected:
    static const Material& MaterialOf(const char* name) { return ComponentOn<Renderer>(name).material; }
    static float Luma(const Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
};

TEST_F(ColorsTest, EveryPairDiffersInLightness) {
    const ColorsManager& colors = ColorsManager::instance();
    ASSERT_GE(colors.GetNumberOfColorPairs(), 6);
    for (const auto& [player, enemy] : colors.m_colorsData->colorPairs) {
        EXPECT_GT(std::abs(Luma(player->ground) - Luma(enemy->ground)), 0.08f) << player->colorName;
        EXPECT_NO_THROW(player->PrepareParticles());
    }
    EXPECT_EQ(colors.GetColorPair(99).m_playerColor->colorName, "GREEN");
}

TEST_F(ColorsTest, APairWithABrokenSchemeIsReportedAndHoldsNoNull) {
    WriteAsset("data/Smeared.yaml", "general: mauvish");
    WriteAsset("data/Pairs.yaml", "colorPairs: [{m_playerColor: Smeared}]");
    const ColorPair& pair = Assets::Require<ColorPairsData>("Pairs").colorPairs.at(0);
    EXPECT_TRUE(pair.m_playerColor && pair.m_enemyColor);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("data/Pairs.yaml:1")));
}

TEST_F(ColorsTest, TintsWhatEachMaterialHas) {
    OpenScene(R"(
objects:
  Toy:
    RendersColorize: {m_renderers: [Glass, Fading]}
    GradientColorize: {m_renderers: [Low, High], m_step: 0.5}
    children:
      Glass: {LineRenderer: {material: {shader: Transparent, _Color: white 0.5}}}
      Fading: {LineRenderer: {material: ToonGradient}}
      Low: {LineRenderer: {material: Toon}}
      High: {LineRenderer: {material: Toon}})");
    const ColorScheme& scheme = *ColorsManager::instance().GetSelectedPair().m_playerColor;
    scheme.Tint(ObjectNamed("Toy"));
    EXPECT_EQ(MaterialOf("Glass").GetColor(), scheme.character.WithAlpha(0.5f));
    EXPECT_FALSE(MaterialOf("Glass").Has("_OutlineColor"));
    EXPECT_EQ(MaterialOf("Fading").GetColor("_Top"), scheme.gradientTop);
    EXPECT_EQ(MaterialOf("Low").GetColor(), scheme.treeGradient.Evaluate(0));
    EXPECT_EQ(MaterialOf("High").GetColor(), scheme.treeGradient.Evaluate(0.5f));
}

TEST_F(ColorsTest, ACharacterTakesItsTeamsColourEvenWhileInactive) {
    StartMatch("TheFort_PaintMode");
    SceneObject& body = SceneObject::Create("Sleeper");
    auto& colorize = body.Add<PlayerColorize>();
    colorize.m_renderers = {body.Add<LineRenderer>()};
    body.SetActive(false);
    colorize.SetTeam(1);
    EXPECT_EQ(MaterialOf("Sleeper").GetColor(), Match().GetTeamColorScheme(1).character);
}

TEST_F(ColorsTest, APlaceholderHoldsOneTintedCopyOfTheSharedEffect) {
    WriteAsset("templates/Sparks.yaml", "ParticleSystem: {}\nEffectColorize: {}");
    OpenScene("objects: {Feet: {ParticlePlaceholderColorize: {m_particleName: sparks}}}");
    ColorScheme scheme;
    scheme.general = kRed;
    scheme.m_particleNames = {{"sparks", Assets::Template("Sparks")}};
    scheme.Tint(ObjectNamed("Feet"));
    scheme.Tint(ObjectNamed("Feet"));
    EXPECT_EQ(ObjectNamed("Feet").ChildCount(), 1);
    EXPECT_EQ(MaterialOf("Sparks").GetColor(), kRed);

    ColorScheme().Tint(ObjectNamed("Feet"));
    EXPECT_EQ(ObjectNamed("Feet").ChildCount(), 0);
    scheme.m_particleNames.push_back({"sparks", nullptr});
    EXPECT_THROW(scheme.PrepareParticles(), AssetError);
}

}  // namespace
}  // namespace smudgery
