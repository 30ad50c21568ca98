/*
 * Checks the life of scene objects: the order of hooks, destruction at awkward moments, failures,
 * routines, loading, parenting, animation and stored preferences. Probe writes each hook into a
 * journal that belongs to the Objects fixture, and the tests compare that journal as text or count
 * entries in it. A probe can also be told to do something in the middle of a chosen hook, which is
 * how destruction and errors are provoked. The preferences test stands apart and restarts the game
 * on the same folder instead.
 */
#include <gtest/gtest.h>

#include "base/Files.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/text/Localization.h"
#include "selftest/driver/GameDriver.h"
#include "support/LogWatch.h"

namespace {

/// Writes each hook into a shared journal, and may be given something to do in one of them.
struct Probe : Component {
    explicit Probe(std::string& journal) : journal(journal) {}

    // Writes "name:hook " first and acts afterwards, so a hook that destroys its object or throws
    // is still on record. Tests also pass "tick" and "event", which are not hooks of the
    // component.
    void Note(const std::string& hook) {
        journal += object.name + ":" + hook + " ";
        // The action is moved out before it is called. It therefore runs once at most, and it
        // stays alive during the call even if it destroys this probe together with its members.
        if (hook == actsIn) std::exchange(action, [] {})();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // Waits before the first note and never ends by itself; with 0 seconds it notes once a frame.
    Routine Ticks(float seconds) {
        for (;;) {
            co_yield Seconds(seconds);
            Note("tick");
        }
    }

    // Notes "outer" as soon as it is started, then waits for the inner tween to finish before it
    // notes "done".
    Routine Nested() {
        Note("outer");
        co_yield Tween(0.1f, [this](float t) { transform.rotation = t; });
        Note("done");
    }

    // Belongs to the fixture and must outlive the probe, which still writes to it when it is
    // destroyed.
    std::string& journal;
    std::string actsIn;
    std::function<void()> action;
};

class Objects : public testing::Test {
protected:
    Probe& Add(Scene& scene, const std::string& name) { return scene.Add(name).Add<Probe>(journal); }
    // Hands over the journal and empties it, so the next check sees only what came after.
    std::string Taken() { return std::exchange(journal, ""); }
    // Counts plain substrings, object names included, so an entry has to be chosen so that no name
    // contains it by accident.
    size_t Count(const std::string& entry) const {
        size_t count = 0;
        for (size_t at = 0; (at = journal.find(entry, at)) != std::string::npos; ++at) ++count;
        return count;
    }

    // Declared before the game and so destroyed after it; objects that go down with the game can
    // still write here.
    std::string journal;
    GameDriver game;
};

}  // namespace

TEST_F(Objects, HooksRunInTheFramesOrderOnceTheSceneIsWhole) {
    game.Show([&](Scene& scene) {
        Add(scene, "a").CallAfter(0, [&] { journal += "call "; });
        Add(scene, "b");
        journal += "built ";
    });
    // "built" comes first because no hook runs until the builder has returned. The call set for 0
    // seconds does not come in this first frame either.
    EXPECT_EQ(Taken(), "built a:create a:enable b:create b:enable a:first b:first a:frame b:frame a:late b:late ");

    // Destroy waits for the end of the frame, so "a" still gets its frame, its call and its late
    // hook. SetActive(false) works at once, so "b" gets none of them.
    Scenes::Find("a")->Destroy();
    Scenes::Find("b")->SetActive(false);
    game.Step();
    EXPECT_EQ(Taken(), "b:disable a:frame call a:late a:disable a:destroy ");
}

TEST_F(Objects, AnythingMayBeDestroyedInTheMiddleOfAnyHook) {
    // From the smallest to the largest: the object, its component alone, the parent, the parent's
    // children, and the whole scene.
    const std::function<void(Probe&)> blows[] = {
        [](Probe& probe) { probe.object.DestroyNow(); },
        [](Probe& probe) { probe.DestroyComponent(); },
        [](Probe& probe) { probe.object.Parent()->DestroyNow(); },
        [](Probe& probe) { probe.object.Parent()->DestroyChildren(); },
        [](Probe&) { Scenes::Unload("Test"); },
    };
    for (const char* hook : {"create", "enable", "first", "frame", "tick", "event", "late", "disable", "destroy"}) {
        for (const auto& blow : blows) {
            SCOPED_TRACE(testing::Message() << hook << " " << &blow - blows);
            Event<> event;
            Ref<Probe> striker;
            journal.clear();
            game.Show([&](Scene& scene) {
                SceneObject& parent = scene.Add("parent");
                for (const char* name : {"before", "striker", "after"}) {
                    Probe& probe = parent.AddChild(name).Add<Probe>(journal);
                    probe.StartRoutine(probe.Ticks(0));
                    // The listener is tied to its probe, so raising the event after the probe has
                    // gone must not call it.
                    event.Add(probe, [&probe] { probe.Note("event"); });
                }
                // Setting this after all three children are made is early enough even for
                // "create", since hooks wait for the builder to return.
                striker = parent.Child("striker")->Get<Probe>();
                striker->actsIn = hook;
                striker->action = [&blow, probe = striker.Get()] { blow(*probe); };
            });
            game.Step(2);
            event.Raise();
            // Ends the objects that survived, which also sets off "disable" and "destroy" for the
            // passes that strike there.
            Scenes::Unload("Test");
            game.Step(2);

            EXPECT_FALSE(striker);
            // Whatever was begun has to be ended, and nothing more: an object struck down in
            // "create" that was never enabled must not be disabled.
            EXPECT_EQ(Count(":create"), Count(":destroy"));
            EXPECT_EQ(Count(":enable"), Count(":disable"));
            // Nothing may come from the striker after its destruction. If "striker:destroy" is
            // missing, npos + 1 wraps to 0, the search finds an earlier entry, and the check fails
            // as well.
            EXPECT_EQ(journal.find("striker:", journal.find("striker:destroy") + 1), std::string::npos) << journal;
        }
    }
}

TEST_F(Objects, AFailingHookOrRoutineIsLoggedAndTheFrameGoesOn) {
    ExpectLoggedError("missing or has been destroyed");
    game.Show([&](Scene& scene) {
        for (const char* hook : {"frame", "tick"}) {
            Probe& probe = Add(scene, hook);
            probe.actsIn = hook;
            // Using an empty Ref throws, with the message that is expected above.
            probe.action = [] { Ref<SceneObject>()->SetActive(false); };
            probe.StartRoutine(probe.Ticks(0));
        }
    });
    game.Step(3);
    // Show runs one frame and Step three more. The hook that threw in the first is called again in
    // all of them, while a routine that throws is over after its single tick.
    EXPECT_EQ(Count("frame:frame"), 4u);
    EXPECT_EQ(Count("frame:tick"), 3u);
    EXPECT_EQ(Count("tick:tick"), 1u);
}

TEST_F(Objects, HidingStopsRoutinesButNotDelayedCalls) {
    Ref<Probe> probe;
    game.Show([&](Scene& scene) { probe = Add(scene, "a"); });
    probe->StartRoutine(probe->Ticks(1));
    probe->CallEvery(1, 1, [&] { journal += "call "; });
    // At double speed one second of Run is two seconds of game time, so a one-second wait ends
    // twice.
    Time::SetScale(2);
    game.Run(1);
    EXPECT_EQ(Count("tick"), 2u);

    probe->object.SetActive(false);
    game.Run(1);
    probe->object.SetActive(true);
    game.Run(1);
    // The routine stopped when the object was hidden and does not resume when it is shown. The
    // delayed call went on throughout: two for each of three runs make 6.
    EXPECT_EQ(Count("tick"), 2u);
    EXPECT_EQ(Count("call"), 6u);

    const TaskHandle nested = probe->StartRoutine(probe->Nested());
    EXPECT_EQ(Count("outer"), 1u);
    game.Run(0.1f);
    EXPECT_FALSE(nested.IsRunning());
    // The tween's last step passes exactly 1, not a value just short of it.
    EXPECT_EQ(probe->transform.rotation, 1);
}

TEST_F(Objects, ScenesLoadSideBySideAndABrokenOneLeavesNothing) {
    ExpectLoggedError("Cannot load the scene Broken: no board");
    Tracked listener;
    std::string changes;
    Scenes::ActiveChanged().Add(
        listener, [&](const std::string& from, const std::string& to) { changes += from + ">" + to + " "; });
    Scenes::Register("Board", [&](Scene& scene) {
        Probe& probe = Add(scene, "board");
        probe.actsIn = "create";
        // Finds a button of the Menu scene, which is requested last: the hooks of scenes loaded
        // together have to wait until the others are built.
        probe.action = [] { EXPECT_TRUE(Scenes::Find("Panel/Button")); };
    });
    Scenes::Register("Menu", [](Scene& scene) { scene.Add("Canvas").AddChild("Panel").AddChild("Button"); });
    Scenes::Register("Broken", [&](Scene& scene) {
        Add(scene, "half");
        throw std::runtime_error("no board");
    });
    game.Show([&](Scene& scene) { Add(scene, "kept").object.KeepAcrossLoads(); });

    const auto loads = {Scenes::LoadBeside("Board"), Scenes::LoadBeside("Broken"), Scenes::LoadBeside("Menu")};
    game.RunUntil([&] { return std::ranges::all_of(loads, &SceneLoad::isDone); }, "the loads");
    // An initializer_list has no index operator, hence begin()[1] for the second load, Broken. A
    // failed load counts as done too.
    EXPECT_EQ(loads.begin()[1]->error, "no board");
    EXPECT_EQ(Count("half"), 0u);
    // A path matches whole names only, so the tail of "Panel" finds nothing.
    EXPECT_FALSE(Scenes::Find("anel/Button"));
    Scenes::SetActive(*Scenes::Get("Board"));

    game.Show([](Scene&) {});
    EXPECT_EQ(changes, ">Test Test>Board Board>Test ");
    EXPECT_TRUE(Scenes::Find("kept"));
    EXPECT_FALSE(Scenes::Find("board"));
}

TEST_F(Objects, AnObjectKeepsItsPositionUnderANewParent) {
    SceneObject& parent = Instantiate(nullptr, "parent");
    parent.transform.localPosition = {1, 2, 3};
    parent.transform.rotation = 90;
    parent.transform.scale = {2, 2};
    SceneObject& child = Instantiate(nullptr, "child");
    child.transform.localPosition = {1, 6, 1};

    child.SetParent(&parent, true);
    // The child lies (0, 4, -2) from its parent. Turning that back by 90 degrees gives (4, 0), and
    // dividing by the scale of 2 gives (2, 0); z is not scaled.
    EXPECT_EQ(child.transform.localPosition, Vector3(2, 0, -2));
    EXPECT_EQ(child.transform.Position(), Vector3(1, 6, 1));
    // Would make the parent its own descendant.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(Objects, AnAnimatorFollowsItsParametersAndCallsItsEventsOnce) {
    auto& animator = Instantiate(nullptr, "hero").Add<Animator>();
    float height = 0;
    animator.Loop("idle", 1, {}).While("isMoving", "walk");
    animator.Loop("walk", 0.5f, {}).Unless("isMoving", "idle").At(0, [&] { journal += "step "; });
    animator.Once("jump", 1, [&](float t) { height = t; }).On("jump").At(0.5f, [&] { journal += "fly "; }).Then("idle");

    animator.SetBool("isMoving", true);
    // Walking starts its half-second loop at 0, 0.5 and 1, which makes three steps. The jump
    // breaks in before the fourth.
    game.Run(1.2f);
    animator.SetTrigger("jump");
    game.Run(0.2f);
    // Changes in mid-jump and does not cut it short. It matters once the jump has led back to
    // "idle", which would otherwise pass on to "walk".
    animator.SetBool("isMoving", false);
    game.Run(2);
    EXPECT_EQ(journal, "step step step fly ");
    EXPECT_EQ(height, 1);
    EXPECT_EQ(animator.CurrentClip(), "idle");
}

TEST(Preferences, SurviveARestartAndADamagedFileIsMovedAside) {
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // One file breaks off and the other is well formed but nested 200,000 deep, enough to exhaust
    // the stack of a reader that recurses without a limit. The readable Volume of 3 is not used
    // either: the fallback 7 shows that the file is dropped as a whole.
    for (const std::string& content : {std::string("{\"Volume\": "), "{\"Volume\": 3, \"Deep\": " + deep + "}"}) {
        const TempFolder folder;
        const std::string path = folder.Path("preferences.json");
        Files::Write(path, content);
        ExpectLoggedError(path);
        {
            const GameDriver game({.dataFolder = folder.Path()});
            EXPECT_EQ(Preferences::GetInt("Volume", 7), 7);
            Preferences::SetString("Name", "Żaneta");
            // Choosing a language stores the preferences.
            Localization::SetLanguage("Polish");
            EXPECT_TRUE(Preferences::Save());
        }
        // A second game on the same folder stands for the restart; the first has ended with the
        // block above.
        const GameDriver game({.dataFolder = folder.Path()});
        EXPECT_EQ(Preferences::GetString("Name"), "Żaneta");
        // A value stored as text is not a number, so the fallback is returned.
        EXPECT_EQ(Preferences::GetInt("Name", 1), 1);
        EXPECT_EQ(Files::Read(path + ".damaged"), content);
    }
}
