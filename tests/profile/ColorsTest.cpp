/*
 * Measures whether the game's paints can be told apart and checks that colour schemes reach the
 * materials they should. The first half turns colours into CIELAB and computes a perceptual
 * difference, which the tests apply to every pair of schemes and to the sand. The other tests
 * build small scenes or assets, tint them through a scheme or a team, and read the material
 * colours back.
 */
#include <cmath>
#include <numbers>

#include "engine/assets/Assets.h"
#include "engine/assets/Codec.h"
#include "engine/render/renderers/LineRenderer.h"
#include "profile/colors/Colorize.h"
#include "profile/colors/ColorsManager.h"
#include "support/MatchTest.h"

namespace smudgery {
namespace {

// Lightness l runs from 0 for black to 100 for white; a goes from green to red and b from blue to
// yellow, both 0 for greys.
struct Lab {
    double l, a, b;
};

// Undoes the sRGB curve, which is a straight line near black and a power above it. A channel of
// 0.5 becomes about 0.214.
double Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

/// CIELAB under D65, from sRGB.
Lab ToLab(const Color& c) {
    const double r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
    // Dividing by the white point makes x, y and z all 1 for white, which then gives l = 100 and a
    // = b = 0.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    // The cube root is too steep near zero, so a straight line replaces it there. Both give 6/29
    // at the border, and black gives 16/116, hence l = 0.
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Degrees(double radians) { return radians * 180 / std::numbers::pi; }
double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

/// The CIEDE2000 colour difference: about 1 is the smallest a careful eye sees, 20 and more is plain at a glance.
double Difference(const Lab& one, const Lab& two) {
    const auto pow7 = [](double v) { return std::pow(v, 7); };
    const double meanChroma = (std::hypot(one.a, one.b) + std::hypot(two.a, two.b)) / 2;
    // Close to 0.5 for greyish colours and to 0 for vivid ones, so a is stretched mainly where
    // chroma is low.
    const double g = 0.5 * (1 - std::sqrt(pow7(meanChroma) / (pow7(meanChroma) + pow7(25))));
    const double a1 = (1 + g) * one.a, a2 = (1 + g) * two.a;
    const double c1 = std::hypot(a1, one.b), c2 = std::hypot(a2, two.b);
    const auto hue = [](double b, double a) {
        // Moves the angle from atan2 into 0 to 360, so -90 becomes 270. A grey has no hue and gets
        // 0.
        return a == 0 && b == 0 ? 0 : std::fmod(Degrees(std::atan2(b, a)) + 360, 360);
    };
    const double h1 = hue(one.b, a1), h2 = hue(two.b, a2);

    double dh = 0;
    double meanHue = h1 + h2;
    // Hues lie on a circle. For 350 and 10 the step is -340 + 360 = 20, and the mean is (360 -
    // 360) / 2 = 0, where a plain average would give 180, the opposite hue. If either chroma is
    // zero, the step stays 0 and the sum serves as the mean, being the hue of the other colour.
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
        meanHue = std::abs(h1 - h2) <= 180 ? meanHue / 2 : (meanHue < 360 ? meanHue + 360 : meanHue - 360) / 2;
    }
    const double dL = two.l - one.l, dC = c2 - c1;
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(Radians(dh / 2));
    const double meanL = (one.l + two.l) / 2, meanC = (c1 + c2) / 2;
    const double t = 1 - 0.17 * std::cos(Radians(meanHue - 30)) + 0.24 * std::cos(Radians(2 * meanHue)) +
                     0.32 * std::cos(Radians(3 * meanHue + 6)) - 0.20 * std::cos(Radians(4 * meanHue - 63));
    const double sl = 1 + 0.015 * (meanL - 50) * (meanL - 50) / std::sqrt(20 + (meanL - 50) * (meanL - 50));
    const double sc = 1 + 0.045 * meanC, sh = 1 + 0.015 * meanC * t;
    // Peaks at 30 for a mean hue of 275, in the blues, and fades quickly on both sides, so the
    // term that couples chroma and hue matters little elsewhere.
    const double turn = 30 * std::exp(-std::pow((meanHue - 275) / 25, 2));
    const double rt = -std::sin(Radians(2 * turn)) * 2 * std::sqrt(pow7(meanC) / (pow7(meanC) + pow7(25)));
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

class ColorsTest : public MatchTest {
protected:
    static const Material& MaterialOf(const char* name) { return ComponentOn<Renderer>(name).material; }
    // Weighs the channels as stored, without Linear, so its results are not comparable with the l
    // of Lab.
    static float Luma(const Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
};

TEST_F(ColorsTest, EveryPairDiffersInLightness) {
    const ColorsManager& colors = ColorsManager::instance();
    ASSERT_GE(colors.GetNumberOfColorPairs(), 6);
    for (const auto& [player, enemy] : colors.m_colorsData->colorPairs) {
        EXPECT_GT(std::abs(Luma(player->ground) - Luma(enemy->ground)), 0.08f) << player->colorName;
        // Throws if a particle name of the scheme has no template behind it.
        EXPECT_NO_THROW(player->PrepareParticles());
    }
    EXPECT_EQ(colors.GetColorPair(99).m_playerColor->colorName, "GREEN");
}

// In a battle royale every scheme may meet every other, and the player's own paint must be the easiest to tell.
TEST_F(ColorsTest, EveryPaintIsPlainAtAGlanceAgainstTheOthersAndTheSand) {
    // Published pairs that the formula must reproduce.
    EXPECT_NEAR(Difference({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
    EXPECT_NEAR(Difference({50, 2.5, 0}, {73, 25, -18}), 27.1492, 1e-4);
    EXPECT_NEAR(Difference({2.0776, 0.0795, -1.135}, {0.9033, -0.0636, -0.5514}), 0.9082, 1e-4);

    StartMatch("TheIsland_BattleRoyale");
    // Begins with the colours of this match and adds those of the pairs. Pointers are compared, so
    // a scheme found in both places is tested once, while two schemes of equal colour still meet
    // and fail.
    std::vector<const ColorScheme*> schemes = Match().m_teamColors;
    std::vector<const ColorScheme*> own;
    for (const ColorPair& pair : ColorsManager::instance().m_colorsData->colorPairs) {
        own.push_back(pair.m_playerColor);
        for (const ColorScheme* scheme : {pair.m_playerColor, pair.m_enemyColor}) {
            if (std::ranges::find(schemes, scheme) == schemes.end()) schemes.push_back(scheme);
        }
    }
    // Keeps the loops below from passing because the data held too few schemes.
    ASSERT_GE(schemes.size(), 11u);

    const Lab sand = ToLab(ReadAs<Color>(DataNode::Parse("sand", "sand.yaml")));
    for (size_t i = 0; i < schemes.size(); ++i) {
        const Lab paint = ToLab(schemes[i]->ground);
        EXPECT_GE(Difference(paint, sand), 20) << schemes[i]->colorName;
        // Starting after i visits each pair once and never sets a scheme against itself, where the
        // difference is 0.
        for (size_t j = i + 1; j < schemes.size(); ++j) {
            // One player scheme in the pair is enough to raise the bar from 20 to 25.
            const bool players = std::ranges::count(own, schemes[i]) + std::ranges::count(own, schemes[j]) > 0;
            EXPECT_GE(Difference(paint, ToLab(schemes[j]->ground)), players ? 25 : 20)
                << schemes[i]->colorName << " against " << schemes[j]->colorName;
        }
    }
}

TEST_F(ColorsTest, APairWithABrokenSchemeIsReportedAndHoldsNoNull) {
    WriteAsset("data/Smeared.yaml", "general: mauvish");
    WriteAsset("data/Pairs.yaml", "colorPairs: [{m_playerColor: Smeared}]");
    const ColorPair& pair = Assets::Require<ColorPairsData>("Pairs").colorPairs.at(0);
    // The player's scheme is broken and the enemy's is not named at all, yet both pointers must be
    // set, as code such as the pair loops above follows them unchecked.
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
    // The tint replaces the colour but keeps the material's own opacity of 0.5.
    EXPECT_EQ(MaterialOf("Glass").GetColor(), scheme.character.WithAlpha(0.5f));
    // A property that the material lacks must not be added by tinting.
    EXPECT_FALSE(MaterialOf("Glass").Has("_OutlineColor"));
    EXPECT_EQ(MaterialOf("Fading").GetColor("_Top"), scheme.gradientTop);
    // Position in the list times m_step picks the point on the gradient: 0 for Low, 0.5 for High.
    EXPECT_EQ(MaterialOf("Low").GetColor(), scheme.treeGradient.Evaluate(0));
    EXPECT_EQ(MaterialOf("High").GetColor(), scheme.treeGradient.Evaluate(0.5f));
}

TEST_F(ColorsTest, ACharacterTakesItsTeamsColourEvenWhileInactive) {
    StartMatch("TheFort_PaintMode");
    SceneObject& body = SceneObject::Create("Sleeper");
    auto& colorize = body.Add<PlayerColorize>();
    colorize.m_renderers = {body.Add<LineRenderer>()};
    // Switched off before the team is set, so the colour cannot depend on the object becoming
    // active later.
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
    // A second tint must not stack a second copy under the placeholder.
    scheme.Tint(ObjectNamed("Feet"));
    EXPECT_EQ(ObjectNamed("Feet").ChildCount(), 1);
    EXPECT_EQ(MaterialOf("Sparks").GetColor(), kRed);

    // A scheme that names no particles clears the placeholder, so no effect of the former scheme
    // stays behind.
    ColorScheme().Tint(ObjectNamed("Feet"));
    EXPECT_EQ(ObjectNamed("Feet").ChildCount(), 0);
    scheme.m_particleNames.push_back({"sparks", nullptr});
    EXPECT_THROW(scheme.PrepareParticles(), AssetError);
}

}  // namespace
}  // namespace smudgery
