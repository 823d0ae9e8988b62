/*
 * Exercises helpers that work on whole scenes: shuffling, hierarchy searches, the singleton holder
 * with its coroutines, particle effects that switch themselves off, and centring in a scroll view.
 * Each test opens the scene it needs and checks the objects in it afterwards.
 */
#include <set>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/controls/ScrollView.h"
#include "foundation/Shuffle.h"
#include "foundation/Singletons.h"
#include "foundation/UIExtensions.h"
#include "support/EngineTest.h"

namespace smudgery {
namespace {

using namespace GameObjectExt;
using SceneUtilitiesTest = EngineTest;

struct Marker : Component {};

TEST_F(SceneUtilitiesTest, ShuffleGivesEveryOrder) {
    std::set<std::string> orders;
    // A fair shuffle misses a given one of the six orders with a chance of (5/6)^100, about 1 in
    // 80 million, so a failure here means a biased shuffle.
    for (int i = 0; i < 100; ++i) {
        std::string letters = "abc";
        ShufflerExtension::Shuffle(letters);
        orders.insert(letters);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(SceneUtilitiesTest, SearchesAndRenames) {
    OpenScene(R"(
objects:
  Root:
    children:
      Item_0: {children: {Middle: {children: {Deep: {}}}}}
      Item_1: {children: {Near: {}}}
      Off: {active: false, children: {Hidden: {}}})");
    SceneObject& root = ObjectNamed("Root");
    for (const char* name : {"Deep", "Near"}) ObjectNamed(name).Add<Marker>();
    // This search goes down each branch before the next, so Deep is found first. The one below
    // prefers the shallower Near.
    EXPECT_EQ(GetHierarchyPath(*FindComponentRecursive<Marker>(root)), "Root/Item_0/Middle/Deep");
    EXPECT_EQ(GetFirstComponentInChildren<Marker>(root)->Object().Name(), "Near");
    EXPECT_EQ(FindObjectRecursivePartialName(root, "idden"), &ObjectNamed("Hidden"));
    // The two extra objects are Off and Hidden, which is inactive through its parent.
    EXPECT_EQ(FindAllGameObjects(true).size(), FindAllGameObjects(false).size() + 2);

    ReparentChild(root, "Near", "Root");
    SetUniqueName(root.Child(3), "Item__");
    // Near is now the fourth child. Item_0 and Item_1 are taken, so it gets 2, and the doubled
    // underscore is reduced to one.
    EXPECT_EQ(root.Child(3).Name(), "Item_2");
    EXPECT_THROW(ReparentChild(root, "Nobody", "Root"), std::logic_error);
    SetLayerRecursively(root, "Wall");
    EXPECT_EQ(ObjectNamed("Hidden").Layer(), 9);
}

Routine CountFrames(int* frames) {
    // The count rises after a wait ends, not at the start, so the caller allows one less than the
    // frames it ran. The pointed-to counter must live as long as the routine.
    for (;; ++*frames) co_await NextFrame{};
}

TEST_F(SceneUtilitiesTest, TheHolderIsAdoptedAndItsRoutinesOutlastScenes) {
    OpenScene("objects: {'[QZ]SingletonHolder': {tag: Authored}}");
    int frames = 0;
    CoroutineManager::Instance().StartCoroutine(CountFrames(&frames));
    // Opening another scene would end the routine if the holder went away with the old one.
    OpenScene("objects: {}");
    RunFrames(4);
    EXPECT_GE(frames, 3);

    const Ref<Marker> marker = SingletonHolder::AddMainComponent<Marker>();
    SingletonHolder::Clean();
    EXPECT_EQ(marker, &SingletonHolder::AddMainComponent<Marker>());
    // The tag proves that the holder is the object from the first scene and not a new one.
    EXPECT_TRUE(marker->Object().HasTag("Authored"));
    SingletonHolder::DestroyInstance();
    EXPECT_FALSE(marker);
}

TEST_F(SceneUtilitiesTest, AnEffectStaysUntilItsLastParticleHasDied) {
    OpenScene("objects: {Puff: {ParticleSystem: {loop: true, rate: 30, lifetime: 1}, DisableParticleInSeconds: {}}}");
    RunSeconds(1.5f);
    // The system loops, so it was stopped from outside. Its particles live for one second, which
    // keeps the object active until the last has gone, before 2.2 seconds.
    EXPECT_TRUE(ComponentOn<ParticleSystem>("Puff").IsStopped());
    EXPECT_TRUE(ObjectNamed("Puff").IsActive());
    RunSeconds(0.7f);
    EXPECT_FALSE(ObjectNamed("Puff").IsActive());
}

TEST_F(SceneUtilitiesTest, ScrollToCenterStaysWithinTheContent) {
    OpenScene(R"(
objects:
  Screen:
    base: UI/Screen
    children:
      View:
        RectTransform: {size: [400, 100]}
        ScrollView: {content: Content}
        children:
          Content:
            RectTransform: {anchor: left, size: [1200, 100]}
            children:
              Middle: {RectTransform: {size: 50}}
              Last: {RectTransform: {anchor: right, size: 50}})");
    RunFrames();
    auto& view = ComponentOn<ScrollView>("View");
    const auto centre = [&](const char* name) {
        UIExtensions::ScrollToCenter(view, ComponentOn<RectTransform>(name), Axis::Horizontal);
        return view.normalizedPosition(Axis::Horizontal);
    };
    // The content can travel 1200 - 400 = 800. Centring Last would need 1175 - 200 = 975 and is
    // held at the end; Middle needs 600 - 200 = 400, which is half.
    EXPECT_NEAR(centre("Last"), 1, 1e-3);
    EXPECT_NEAR(centre("Middle"), 0.5f, 1e-3);

    // Content as wide as the view has no travel to divide by, so the call must leave it where it
    // is.
    view.content()->SetWidth(400);
    const Vec2 before = view.content()->anchoredPosition();
    centre("Last");
    EXPECT_EQ(view.content()->anchoredPosition(), before);
}

}  // namespace
}  // namespace smudgery
