#include "engine/physics/Physics.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace smudgery {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return Distance(arg, expected) <= tolerance;
}

/// Notes beginnings and ends, and runs hooks.
class TouchProbe : public Component {
public:
    std::vector<std::string> Take() { return std::exchange(m_events, {}); }

    std::function<void()> onStep;
    std::function<void(Collider& other)> onBegin;
    Vec3 normal;
    int stays = 0;
    /// In the latest step.
    bool grounded = false;

private:
    void OnPhysicsStep() override {
        if (onStep) onStep();
        grounded = false;
    }
    void OnContactBegin(const Contact& contact) override {
        Feel(contact);
        Note("begin ", contact.other);
        if (onBegin) onBegin(contact.other);
    }
    void OnContactStay(const Contact& contact) override {
        Feel(contact);
        ++stays;
    }
    void OnContactEnd(const Contact& contact) override { Note("end ", contact.other); }
    void OnTriggerBegin(Collider& other) override { Note("enter ", other); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerEnd(Collider& other) override { Note("leave ", other); }

    void Feel(const Contact& contact) {
        normal = contact.points[0].normal;
        grounded = grounded || normal.y > 0.5f;
    }
    void Note(const char* what, const Collider& other) { m_events.push_back(what + other.Object().Name()); }

    std::vector<std::string> m_events;
};

class PhysicsTest : public EngineTest {
protected:
    static constexpr const char* kFloor =
        "  Floor: {position: [0, -0.5, 0], layer: Ground, BoxCollider: {size: [40, 1, 40]}}\n";
    static constexpr const char* kRunner =
        "  Runner: {RigidBody: {freezeRotation: true}, SphereCollider: {center: [0, 0.5, 0], friction: 0}}\n";

    void Open(const std::string& objects) { OpenScene("objects:\n" + objects); }
    static TouchProbe& Probe(std::string_view name) { return ObjectNamed(name).Add<TouchProbe>(); }
    static RigidBody& Body(std::string_view name) { return ComponentOn<RigidBody>(name); }

    static void AddTile(const Vec3& position) {
        SceneObject& tile = SceneObject::Create("Tile");
        tile.SetPosition(position);
        tile.Add<BoxCollider>();
    }
};

TEST_F(PhysicsTest, ContactsBeginStayAndEndWithNormalsTowardTheReceiver) {
    Open(std::string(kFloor) + "  Ball: {position: [0, 2, 0], RigidBody: {}, children: {Skin: {SphereCollider: {}}}}");
    TouchProbe& floor = Probe("Floor");
    TouchProbe& ball = Probe("Ball");
    TouchProbe& skin = Probe("Skin");
    RunSeconds(1.5f);
    EXPECT_THAT(ObjectNamed("Ball").Position(), IsNear(Vec3(0, 0.5f, 0), 0.01f));
    EXPECT_THAT(ball.normal, IsNear(kUp, 1e-4f));
    EXPECT_THAT(floor.normal, IsNear(-kUp, 1e-4f));
    EXPECT_GT(ball.stays, 30);
    EXPECT_EQ(ball.stays, skin.stays);

    Body("Ball").AddImpulse({0, 5, 0});
    RunFrames(3);
    EXPECT_THAT(ball.Take(), ElementsAre("begin Floor", "end Floor"));
    EXPECT_THAT(skin.Take(), ElementsAre("begin Floor", "end Floor"));
    EXPECT_THAT(floor.Take(), ElementsAre("begin Skin", "end Skin"));
}

TEST_F(PhysicsTest, EveryShapeComesToRestAtItsScaledSize) {
    Open(std::string(kFloor) + R"(
  Crate: {position: [-5, 3, 0], rotation: [20, 0, 10], scale: 2, RigidBody: {}, BoxCollider: {}}
  Ball: {position: [0, 3, 0], scale: [1, 3, 1], RigidBody: {}, SphereCollider: {}}
  Pill: {position: [5, 3, 0], scale: [1, 2, 1], RigidBody: {freezeRotation: true}, CapsuleCollider: {}})");
    RunSeconds(4);
    for (const auto& [name, height] : {std::pair{"Crate", 1.0f}, {"Ball", 1.5f}, {"Pill", 2.0f}}) {
        EXPECT_NEAR(ObjectNamed(name).Position().y, height, 0.02f) << name;
        EXPECT_LT(Length(Body(name).Velocity()), 0.2f) << name;
    }
}

TEST_F(PhysicsTest, TriggersNeedABodyOnOneSideAndStopNothing) {
    Open(R"(
  Zone: {BoxCollider: {isTrigger: true, size: 2}}
  Rock: {BoxCollider: {}}
  Ghost: {position: [0.8, 0, 0], RigidBody: {isKinematic: true}, SphereCollider: {}}
  Ball: {position: [-0.9, 2, 0], RigidBody: {}, SphereCollider: {radius: 0.2}})");
    TouchProbe& zone = Probe("Zone");
    TouchProbe& ghost = Probe("Ghost");
    RunSeconds(1.5f);
    EXPECT_THAT(zone.Take(), ElementsAre("enter Ghost", "enter Ball", "leave Ball"));
    EXPECT_THAT(ghost.Take(), ElementsAre("enter Zone"));
    EXPECT_LT(ObjectNamed("Ball").Position().y, -5);
}

TEST_F(PhysicsTest, ADeactivatedColliderSendsNoEndAndBeginsAnew) {
    Open(std::string(kFloor) + kRunner);
    TouchProbe& runner = Probe("Runner");
    RunFrames(2);
    ObjectNamed("Floor").SetActive(false);
    ObjectNamed("Floor").SetActive(true);
    RunFrames(2);
    ObjectNamed("Floor").SetActive(false);
    RunSeconds(1);
    EXPECT_THAT(runner.Take(), ElementsAre("begin Floor", "begin Floor"));
    EXPECT_LT(ObjectNamed("Runner").Position().y, -3);
}

TEST_F(PhysicsTest, ABodyMovedByPositionReportsContactsAndNeverTunnels) {
    for (const bool kinematic : {false, true}) {
        Open(fmt::format(
            "  Wall: {{position: [5, 0, 0], BoxCollider: {{size: [0.2, 4, 4]}}}}\n"
            "  Shot: {{RigidBody: {{useGravity: false, isKinematic: {}}}, SphereCollider: {{radius: 0.2}}}}",
            kinematic));
        RigidBody& body = Body("Shot");
        TouchProbe& shot = Probe("Shot");
        shot.onStep = [&] { body.MovePosition(body.Position() + kRight * (kinematic ? 0.3f : 1.3f)); };
        RunSeconds(1);
        EXPECT_THAT(shot.Take(), testing::Contains("begin Wall"));
        EXPECT_EQ(body.Position().x > 5, kinematic);
    }
}

TEST_F(PhysicsTest, IgnoredPairsAndLayersPassThrough) {
    WriteAsset("data/Layers.yaml", "layers: {Default: 0, Ground: 8, Skill: 13}\nignore: {Skill: [Ground]}");
    Restart();
    Open(std::string(kFloor) + kRunner +
         "  Spell: {position: [5, 1, 0], layer: Skill, RigidBody: {}, SphereCollider: {}}");
    Collider& floor = ComponentOn<Collider>("Floor");
    Collider& runner = ComponentOn<Collider>("Runner");
    runner.Object().SetActive(false);
    floor.IgnoreCollision(runner);
    runner.Object().SetActive(true);
    RunSeconds(1);
    EXPECT_LT(ObjectNamed("Runner").Position().y, -2);
    EXPECT_LT(ObjectNamed("Spell").Position().y, -2);

    runner.IgnoreCollision(floor, false);
    runner.Object().SetPosition({0, 1, 0});
    RunSeconds(1);
    EXPECT_NEAR(ObjectNamed("Runner").Position().y, 0, 0.01f);
}

TEST_F(PhysicsTest, ARunnerCrossesSeamsAndSlidesAlongWallsWithoutHopping) {
    for (const float speed : {1.0f, 7.0f, 20.0f}) {
        Open(kRunner);
        for (int x = 0; x < 50; ++x) {
            for (int z = 0; z < 4; ++z) AddTile(Vec3(x, -0.5f, z));
            AddTile(Vec3(x, 0.5f, 3));
        }
        RigidBody& body = Body("Runner");
        TouchProbe& runner = Probe("Runner");
        int steps = 0;
        runner.onStep = [&] {
            if (steps++ > 0) {
                ASSERT_TRUE(runner.grounded) << "speed " << speed << ", step " << steps;
                ASSERT_NEAR(body.Position().y, 0, 0.003f) << "speed " << speed << ", step " << steps;
            }
            body.SetVelocity({speed, -0.33f, speed * 0.7f});
        };
        RunSeconds(40 / speed);
        EXPECT_THAT(body.Position(), IsNear(Vec3(speed * static_cast<float>(steps) / 60, 0, 2), 0.05f)) << speed;
    }
}

TEST_F(PhysicsTest, AHardLandingBarelySinksIn) {
    Open(std::string(kFloor) + kRunner);
    RigidBody& body = Body("Runner");
    body.SetPosition({0, 3.3f, 0});
    float lowest = 0;
    Probe("Runner").onStep = [&] {
        lowest = std::min(lowest, body.Position().y);
        body.SetVelocity({0, -60, 0});
    };
    RunSeconds(0.5f);
    EXPECT_GT(lowest, -0.15f);
    EXPECT_NEAR(body.Position().y, 0, 0.01f);
}

TEST_F(PhysicsTest, AnythingMayHappenDuringAContact) {
    const std::vector<std::function<void(SceneObject&, SceneObject&)>> mishaps = {
        [](SceneObject& own, SceneObject&) { own.DestroyNow(); },
        [](SceneObject&, SceneObject& other) { other.DestroyNow(); },
        [](SceneObject& own, SceneObject& other) { own.Destroy(), other.Destroy(); },
        [](SceneObject& own, SceneObject&) { own.SetActive(false); },
        [](SceneObject& own, SceneObject& other) { own.SetParent(other), own.Get<RigidBody>()->Destroy(); },
        [](SceneObject& own, SceneObject&) { own.Get<Collider>()->Destroy(), own.Add<BoxCollider>().SetTrigger(true); },
        [](SceneObject& own, SceneObject&) { own.Get<RigidBody>()->SetKinematic(true), Physics::OverlapSphere({}, 9); },
    };
    for (const auto& mishap : mishaps) {
        Open(std::string(kFloor) + kRunner + R"(
  Second: {position: [0.9, 0.5, 0], RigidBody: {}, SphereCollider: {}}
  Bystander: {position: [0, 0.5, 9], RigidBody: {}, SphereCollider: {}})");
        const Ref<SceneObject> own = ObjectNamed("Runner");
        TouchProbe& bystander = Probe("Bystander");
        int calls = 0;
        Probe("Runner").onBegin = [&](Collider& other) {
            if (other.Object().Name() == "Second" && calls++ == 0) mishap(*own, other.Object());
        };
        RunFrames(5);
        EXPECT_GE(calls, 1);
        EXPECT_THAT(bystander.Take(), ElementsAre("begin Floor"));
    }
}

TEST_F(PhysicsTest, BothSidesHearOfAContactThatTheFirstAnswersByDeactivating) {
    Open(std::string(kRunner) + kFloor);
    Probe("Runner").onBegin = [](Collider&) { ObjectNamed("Runner").SetActive(false); };
    TouchProbe& floor = Probe("Floor");
    RunFrames(3);
    EXPECT_THAT(floor.Take(), ElementsAre("begin Runner"));
}

TEST_F(PhysicsTest, AReparentedColliderJoinsItsNewBody) {
    Open(std::string(kFloor) +
         "  Cart: {position: [0, 3, 0], RigidBody: {}}\n  Wheel: {position: [0, 2, 0], SphereCollider: {}}");
    RunFrames(1);
    ObjectNamed("Wheel").SetParent(ObjectNamed("Cart"));
    RunSeconds(2);
    EXPECT_NEAR(ObjectNamed("Wheel").Position().y, 0.5f, 0.01f);
}

TEST_F(PhysicsTest, BodiesAreShownBetweenTheirStepsAndFollowTheirObjects) {
    Open("  Puck: {RigidBody: {useGravity: false}}");
    SceneObject& puck = ObjectNamed("Puck");
    Body("Puck").SetVelocity({6, 0, 0});
    RunFrames(2);
    Time::SetScale(0.125f);  // Four frames to a step.
    for (int frame = 0; frame < 10; ++frame) {
        const float before = puck.Position().x;
        puck.Rotate({0, 10, 0});  // Turning it must not cost it any of its way.
        RunFrames();
        EXPECT_NEAR(puck.Position().x - before, 0.025f, 1e-3f);
    }
    EXPECT_NEAR(EulerAngles(Body("Puck").Rotation()).y, 100, 0.01f);
    puck.SetPosition({0, 0, 7});
    EXPECT_EQ(Body("Puck").Position(), Vec3(0, 0, 7));
    RunFrames(4);
    EXPECT_THAT(puck.Position(), IsNear(Vec3(0, 0, 7), 0.11f));
}

TEST_F(PhysicsTest, ImpulsesGoByMassAndLeverAndPassOverKinematicBodies) {
    Open("  Crate: {RigidBody: {mass: 2, useGravity: false}, BoxCollider: {}}");
    RigidBody& crate = Body("Crate");
    crate.AddImpulseAt({0, 0, 4}, {-0.5f, 0, 0});
    EXPECT_EQ(crate.Velocity(), Vec3(0, 0, 2));
    RunFrames(2);
    EXPECT_GT(crate.Object().Forward().x, 0.1f);  // Pushed on its left, it turns to the right.

    crate.SetKinematic(true);
    crate.AddImpulse({9, 0, 0});
    EXPECT_EQ(crate.Velocity(), Vec3(0));
    crate.SetKinematic(false);
    EXPECT_THROW(crate.SetVelocity(Vec3(std::nanf(""))), std::invalid_argument);
}

TEST_F(PhysicsTest, QueriesFilterAndSeeWhereThingsAreNow) {
    Open(std::string(kFloor) + R"(
  Wall: {position: [5, 1, 0], rotation: [0, 45, 0], layer: Wall, BoxCollider: {size: 2}}
  Mist: {position: [2, 1, 0], SphereCollider: {isTrigger: true}})");
    const auto names = [](const std::vector<Ref<Collider>>& colliders) {
        std::vector<std::string> found;
        for (const auto& collider : colliders) found.push_back(collider->Object().Name());
        return found;
    };
    const Ray east{{0, 1, 0}, kRight * 3.0f};
    const float corner = 5 - std::sqrt(2.0f);
    EXPECT_NEAR(Physics::Raycast(east, 10).value().distance, 1.5f, 1e-3f);
    const CastHit hit = Physics::SphereCast(east, 0.45f, 10, LayerMask::All(), Triggers::Ignore).value();
    EXPECT_NEAR(hit.distance, corner - 0.45f, 1e-3f);
    EXPECT_THAT(hit.normal, IsNear(-kRight, 1e-3f));
    EXPECT_FALSE(Physics::SphereCast(east, 0.45f, 3, LayerMask::Of({"Wall"})));
    EXPECT_FALSE(Physics::SphereCast({{3.4f, 1, 0}, kRight}, 0.45f, 3, LayerMask::Of({"Wall"}))) << "starts inside";
    EXPECT_FALSE(Physics::Raycast({{0, 1, 0}, Vec3(0)}, 10));
    EXPECT_THAT(Physics::Raycast({{5, 900, 1}, -kUp}, Physics::kUnlimited, LayerMask::Of({"Ground"})).value().point,
                IsNear(Vec3(5, 0, 1), 1e-3f));
    EXPECT_THAT(ComponentOn<Collider>("Wall").ClosestPoint({0, 1, 0}), IsNear(Vec3(corner, 1, 0), 1e-3f));
    EXPECT_THAT(names(Physics::OverlapSphere({3, 1.5f, 0}, 2)), ElementsAre("Wall", "Mist", "Floor"));
    EXPECT_THAT(Physics::OverlapSphere({3.7f, 1, 1.3f}, 0.3f), IsEmpty()) << "within the wall's bounds only";

    ObjectNamed("Wall").SetPosition({0, 9, 0});
    ComponentOn<SphereCollider>("Mist").SetRadius(8);
    EXPECT_THAT(names(Physics::OverlapSphere({0, 8, 0}, 0.1f)), ElementsAre("Mist", "Wall"));
}

TEST_F(PhysicsTest, AScrumPlaysOutTheSameInEveryRun) {
    const auto play = [this] {
        Restart();
        std::string objects = kFloor;
        for (int i = 0; i < 12; ++i) {
            objects += fmt::format("  B{}: {{position: [{}, {}, {}], RigidBody: {{}}, {}Collider: {{}}}}\n", i,
                                   0.3 * (i % 3), 1 + 1.1 * i, 0.2 * (i % 4), i % 2 ? "Box" : "Sphere");
        }
        Open(objects);
        TouchProbe& floor = Probe("Floor");
        RunSeconds(4);
        return std::pair(floor.Take(), ObjectNamed("B11").Position());
    };
    const auto first = play();
    EXPECT_GE(first.first.size(), 10u);
    EXPECT_EQ(play(), first);
}

}  // namespace
}  // namespace smudgery
