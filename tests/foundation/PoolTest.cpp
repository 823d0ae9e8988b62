/*
 * Follows pooled copies of one template from creation through Get, deactivation and return,
 * including copies or pools that are destroyed on the way. The fixture writes the template before
 * it opens the scene with the PoolManager. The template switches itself off after one second,
 * which is what sends a copy back.
 */
#include "engine/assets/Assets.h"
#include "foundation/PoolManager.h"
#include "support/EngineTest.h"

namespace smudgery {
namespace {

class PoolTest : public EngineTest {
protected:
    PoolTest() {
        WriteAsset("templates/PF_Puff.yaml", "PoolReturn: {}\nDisableInSeconds: {m_timeToDisable: 1}");
        OpenScene("objects: {Pools: {PoolManager: {}}}");
    }

    static Pool& GetPool(int size, bool canGrow, Pool::OnInstance onInstance = {}) {
        return *PoolManager::instance->GetPool(Assets::Template("PF_Puff"), size, canGrow, std::move(onInstance));
    }
};

TEST_F(PoolTest, AskingAgainOnlyEverAdds) {
    int made = 0;
    Pool& pool = GetPool(5, false, [&](Pool&, SceneObject&) { ++made; });
    EXPECT_EQ(ObjectNamed("Pool of PF_Puff").ChildCount(), 5);
    EXPECT_FALSE(ObjectNamed("PF_Puff").IsActive());
    EXPECT_EQ(&GetPool(3, true), &pool);
    // Three copies are added to the five, and the first caller's callback runs for them too.
    // Growing stays allowed although this call passes false.
    GetPool(8, false);
    EXPECT_EQ(made, 8);
    EXPECT_TRUE(pool.canGrow);
    EXPECT_EQ(PoolManager::instance->GetPool(nullptr), nullptr);
}

TEST_F(PoolTest, ADeactivatedCopyComesBackOnceAtTheNextStep) {
    Pool& pool = GetPool(1, false);
    for (int round = 0; round < 2; ++round) {
        const Ref<SceneObject> copy = pool.Get();
        // Moved out of the container, so that the return has to put it back.
        copy->SetParent(nullptr);
        RunSeconds(0.9f);
        EXPECT_FALSE(pool.Get());
        while (copy->IsActive()) RunFrames();
        // The copy is already on its way back; returning it again must not list it twice, hence
        // one free object below.
        pool.Return(copy);
        EXPECT_FALSE(pool.Get());
        RunFrames();
        EXPECT_EQ(pool.NumFreeObjects(), 1);
        EXPECT_EQ(copy->Parent(), pool.containerObj());
    }
}

TEST_F(PoolTest, FailedAndDestroyedCopiesAreDropped) {
    Pool& pool = GetPool(2, true);
    // One copy is destroyed while in use and the next while idle, so Get has to make a new one.
    pool.Get()->DestroyNow();
    pool.containerObj()->Child(0).DestroyNow();
    pool.AddOnInstance([](Pool&, SceneObject&) { throw std::runtime_error("no"); });
    RunFrames();
    // The callback throws for the new copy, so Get gives nothing and the half-made object leaves
    // the container.
    EXPECT_FALSE(pool.Get());
    EXPECT_EQ(pool.Size(), 0);
    EXPECT_EQ(pool.containerObj()->ChildCount(), 0);
}

TEST_F(PoolTest, ACopyMayOutliveItsPool) {
    const Ref<SceneObject> copy = GetPool(1, false).Get();
    ObjectNamed("Pools").Destroy();
    // Longer than the one second timer, so the copy switches off after its pool has gone.
    RunSeconds(1.2f);
    EXPECT_FALSE(copy->IsActive());
    EXPECT_EQ(copy->Get<PoolReturn>()->originPool(), nullptr);
}

}  // namespace
}  // namespace smudgery
