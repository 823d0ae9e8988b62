// The authored figures and effects, against what the game's code and the frame's budget ask of them.

#include "characters/projectiles/ArchMesh.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Drawing.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "foundation/Pool.h"
#include "foundation/TimedDisablers.h"
#include "support/EngineTest.h"

namespace smudgery {
namespace {

using ArtTest = EngineTest;

TEST_F(ArtTest, ElevenFiguresTakeLittleMoreThanHalfAFrame) {
    for (const std::string name :
         {"Dasher", "Speeder", "Spinner", "Jumper", "Guardian", "Trickster", "Builder", "Shooter"}) {
        OpenScene("objects:\n  Camera: {position: [0, 1, -10], Camera: {}}\n  View: {base: Characters/Views/" + name +
                  "}");
        RunFrames();
        Drawing::Capture();
        // The scene holds one figure, and its cost is multiplied by eleven. The limits allow a
        // figure 3272 triangles and 14 draws, since 11 * 15 is already 165. More than 0 triangles
        // shows that the figure was in the picture at all.
        EXPECT_THAT(11 * Drawing::LastStats().triangles, testing::AllOf(testing::Gt(0), testing::Lt(36'000))) << name;
        EXPECT_LT(11 * Drawing::LastStats().draws, 160) << name;
    }
}

TEST_F(ArtTest, AFigureFollowsItsParametersFromClipToClip) {
    OpenScene("objects:\n  View: {base: Characters/Views/Jumper}");
    Animator& animator = ComponentOn<Animator>("View");
    // The parameters keep their values from step to step, so the order of the rows matters. Speed
    // 7 gives Air while Grounded is 0, and Grounded 1 then gives Run because Speed is still 7.
    // Setting Dash back to 0 changes nothing while Stun is 1: Stunned goes before it.
    const struct {
        const char* parameter;
        float value;
        const char* clip;
    } steps[] = {
        {"Grounded", 0, "Idle"}, {"Speed", 7, "Air"},    {"Grounded", 1, "Run"},  {"Dash", 1, "Charge"},
        {"Stun", 1, "Stunned"},  {"Dash", 0, "Stunned"}, {"Stun", 0, "Run"},      {"Speeder", 1, "Sprint"},
        {"Speeder", 0, "Run"},   {"Jump", 1, "Air"},     {"Jump", 0, "Run"},      {"Spin", 1, "Twirl"},
        {"Speed", 0, "Twirl"},   {"Spin", 0, "Idle"},    {"selected", 1, "Wave"}, {"Speed", 0, "Idle"},
        {"victory", 1, "Cheer"}, {"Speed", 0, "Cheer"},  {"defeat", 1, "Slump"},
    };
    for (const auto& [parameter, value, clip] : steps) {
        animator.SetFloat(parameter, value);
        RunSeconds(1);
        EXPECT_EQ(animator.StateName(), clip) << parameter << " = " << value;
    }
}

TEST_F(ArtTest, AnAbsurdDefinitionGivesAMeshOfModestSize) {
    for (const std::string component : {"Plant", "ArchMesh"}) {
        OpenScene("objects: {A: {MeshRenderer: {}, " + component + ": {m_defintion: 999999}}}");
        RunFrames();
        // Plant has no ArchMesh beside it, so this step is skipped for it; the arch is asked to
        // build its mesh here, before its size is read.
        if (const Ref<ArchMesh> arch = ObjectNamed("A").Get<ArchMesh>()) arch->RegenerateIfDirty();
        EXPECT_THAT(ComponentOn<MeshRenderer>("A").OwnMesh().Data().positions.size(),
                    testing::AllOf(testing::Gt(0u), testing::Lt(1000u)));
    }
}

TEST_F(ArtTest, OneShotEffectsPlayOutAndGoBackToTheirPool) {
    int played = 0;
    for (const std::string& path : Assets::List("templates", ".yaml")) {
        if (!path.starts_with("Particles/") || path.starts_with("Particles/Parts/")) continue;
        const Ref<SceneObject> effect = Assets::Template(path)->Instantiate();
        const Ref<ParticleSystem> particles = effect->Get<ParticleSystem>();
        // A looping effect would keep the while loop below from ending.
        if (!particles || particles->loop) continue;

        ASSERT_TRUE(effect->Get<PoolReturn>() && effect->Get<DisableInSeconds>()) << path;
        RunFrames(2);
        EXPECT_TRUE(particles->IsPlaying()) << path;
        while (particles->IsPlaying()) RunFrames();
        // The effect must outlast its particles: if its timer switched it off earlier, the last of
        // them would vanish in mid-air.
        EXPECT_TRUE(effect->IsActive()) << path << " is cut off";
        ++played;
    }
    // Fails if the filters above let no effect through, which would otherwise pass without a
    // check.
    EXPECT_GT(played, 0);
}

}  // namespace
}  // namespace smudgery
