/*
 * Checks the rules of life for behaviours, singletons, wrapped routines and object pools. Small
 * test types write what happens to them into a string or mark themselves free or taken. The tests
 * then load scenes, step frames or destroy objects and see who is still there. Loading an empty
 * scene is the usual way to remove everything that is not meant to last.
 */
#include <gtest/gtest.h>

#include "selftest/driver/GameDriver.h"
#include "shell/framework/CorvelCoroutine.h"
#include "shell/framework/FactorySystem.h"
#include "shell/framework/Singleton.h"
#include "shell/framework/ViewSingleton.h"
#include "support/LogWatch.h"

using namespace Corvel;
using namespace FactorySystem;

namespace {

struct Recorder : CorvelBehaviour {
    void OnAwake() override { calls += "awake "; }
    void OnStart() override { calls += "start "; }

    // Notes each step, yields its number and waits a frame, so a test can count steps by counting
    // frames.
    Routine Count(int steps) {
        for (int step = 1; step <= steps; ++step) {
            calls += std::to_string(step);
            co_yield Yielded(step);
            co_yield NextFrame();
        }
        // Yielding this result ends the wrapped routine and hands the number to OnFinished, so the
        // line after it must not run.
        const std::any ending = CorvelCoroutineResult{steps};
        co_yield Yielded(ending);
        calls += "never";
    }

    std::string calls;
};

struct Manager : Singleton<Manager> {};
struct View : ViewSingleton<View> {};

enum class Kind { Spark, Missing };

std::string ToString(Kind kind) {
    return kind == Kind::Spark ? "Spark" : "Missing";
}

// The pool reads the free mark to decide what it may hand out, so Begin and End have to keep it up
// to date.
struct Spark : Component, IStackPooledObject<Kind> {
    void Begin(const IPooledObjectProperties&) override { SetFree(false); }
    void Execute() override {}
    void End() override { SetFree(true); }
};

const Template kSpark("Spark", [](SceneObject& object) { object.Add<Spark>(); });

struct Sparks : SingletonFactory<Kind, Sparks> {
    // Missing gets an empty template on purpose, for the test of broken prototypes.
    Sparks() { prototypes = {{Kind::Spark, kSpark}, {Kind::Missing, {}}}; }
};

struct SparkStack : SingletonStackFactory<Kind, SparkStack> {
    SparkStack() { prototypes = {{Kind::Spark, kSpark}}; }
};

class Framework : public testing::Test {
protected:
    Framework() { AwakeFixer::FixInitializeScene(); }

    void LoadEmptyScene() {
        game.Show([](Scene&) {});
    }

    GameDriver game;
};

}  // namespace

TEST_F(Framework, AHiddenBehaviourWakesWithItsSceneButStartsOnlyWhenShown) {
    Ref<Recorder> shown, hidden;
    game.Show([&](Scene& scene) {
        shown = scene.Add("Shown").Add<Recorder>();
        // The child itself is active and is hidden only through its parent.
        hidden = scene.Add("Hidden").AddChild("Child").Add<Recorder>();
        hidden->object.Parent()->SetActive(false);
    });
    EXPECT_EQ(shown->calls, "awake start ");
    EXPECT_EQ(hidden->calls, "awake ");

    hidden->object.Parent()->SetActive(true);
    game.Step(2);
    EXPECT_EQ(hidden->calls, "awake start ");
}

TEST_F(Framework, ASingletonRemovesDuplicatesUnlessTheyReplaceIt) {
    Ref<Manager> first, duplicate;
    game.Show([&](Scene& scene) {
        first = scene.Add("First").Add<Manager>();
        // Persistence lets the first manager outlive the empty scene below. The duplicate is
        // already gone when Show returns.
        first->IsPersistent = true;
        duplicate = scene.Add("Duplicate").Add<Manager>();
    });
    EXPECT_FALSE(duplicate);
    LoadEmptyScene();
    ASSERT_TRUE(first);
    EXPECT_EQ(Manager::instance(), first);

    // The newest takes over as the instance but does not remove the first. It is not persistent,
    // so the next scene ends it, and the instance is then empty rather than the first again.
    game.Show([&](Scene& scene) { scene.Add("Newest").Add<Manager>().ReplaceWithNewest = true; });
    EXPECT_EQ(Manager::instance()->object.name, "Newest");
    LoadEmptyScene();
    EXPECT_FALSE(Manager::instance());
    EXPECT_TRUE(first);
}

TEST_F(Framework, AViewSingletonIsMadeOnceAndNotAgainAfterItsEnd) {
    LoadEmptyScene();
    const Ref<View> view = View::Instance();
    EXPECT_TRUE(view->object.name.ends_with("View (Singleton)"));
    LoadEmptyScene();
    // The same object after a scene change: the view outlives the scene it was made in.
    EXPECT_EQ(&*View::Instance(), &*view);

    view->object.DestroyNow();
    // Once destroyed, the view is not made a second time; the caller gets null and the log says
    // why.
    EXPECT_FALSE(View::Instance());
    EXPECT_TRUE(WasLogged("already destroyed. Returning null."));
}

TEST_F(Framework, AWrappedRoutinePausesAndStopsAfterItsNextStep) {
    Recorder& host = Instantiate(nullptr, "Host").Add<Recorder>();
    // Lets the host wake and start first, so that those notes are cleared before a routine writes
    // its own.
    game.Step();
    const auto wrap = [&](int steps) {
        host.calls.clear();
        auto wrapper = host.CreateCorvelCoroutine(host.Count(steps));
        wrapper->OnPaused.Add(host, [&](bool paused) { host.calls += paused ? "(" : ")"; });
        wrapper->OnFinished.Add(
            host, [&](const std::any& result) { host.calls += "=" + std::to_string(std::any_cast<int>(result)); });
        host.StartRoutine(wrapper->Start());
        return wrapper;
    };

    auto wrapper = wrap(3);
    wrapper->Pause(true);
    game.Step(5);
    // The pause takes hold after one more step, so 2 is still noted and then five frames add
    // nothing.
    EXPECT_EQ(host.calls, "12(");
    wrapper->Pause(false);
    game.Step(3);
    EXPECT_EQ(host.calls, "12()3=3");

    wrapper = wrap(5);
    wrapper->Stop();
    game.Step(5);
    // Stopping also lets one more step through. No "=" follows, so OnFinished is not raised,
    // although the wrapper counts as finished.
    EXPECT_EQ(host.calls, "12");
    EXPECT_TRUE(wrapper->isFinished());
}

TEST_F(Framework, APoolHandsOutWhatIsFreeAndForgetsWhatWasDestroyed) {
    for (const auto take :
         {+[] { return MarshallFactory::GetObject(kSpark); }, +[] { return Sparks::GetObject(Kind::Spark); }}) {
        LoadEmptyScene();
        IPooledObject* first = take();
        // Taking an object does not reserve it: until Begin marks it as taken, the pool returns
        // the same one.
        EXPECT_EQ(take(), first);
        first->Begin({});
        EXPECT_NE(take(), first);
        first->End();
        EXPECT_EQ(take(), first);

        // The scene change destroys the pooled objects, so the pool has to drop its dead entries
        // and make exactly one new object.
        LoadEmptyScene();
        EXPECT_TRUE(take()->sceneObject().IsAlive());
        EXPECT_EQ(Scenes::FindAll<Spark>().size(), 1u);
    }
}

TEST_F(Framework, ABrokenPrototypeIsReported) {
    // Both errors are announced before the calls that log them.
    ExpectLoggedError("Removing invalid [<b>Missing</b>] from factory [<b>Sparks</b>]");
    ExpectLoggedError("Plain is not of type IPooledObject");
    EXPECT_FALSE(Sparks::GetObject(Kind::Missing));
    // The broken kind is removed from the factory and not merely refused.
    EXPECT_FALSE(Sparks::Instance().Pools().contains(Kind::Missing));
    EXPECT_FALSE(MarshallFactory::GetObject(Template("Plain", {})));
}

TEST_F(Framework, AStackPoolReusesInTheOrderOfReturn) {
    auto* first = SparkStack::GetObject(Kind::Spark);
    auto* second = SparkStack::GetObject(Kind::Spark);
    // The second object is returned twice, but the repeat must not count: the objects come back as
    // second, first, and then a new one, which makes three in all.
    for (auto* returned : {second, first, second}) returned->Factory->Return(*returned);

    EXPECT_EQ(SparkStack::GetObject(Kind::Spark), second);
    EXPECT_EQ(SparkStack::GetObject(Kind::Spark), first);
    SparkStack::GetObject(Kind::Spark);
    EXPECT_EQ(Scenes::FindAll<Spark>().size(), 3u);

    // The cleanup destroys objects that are still handed out too, as all three are here.
    SparkStack::Instance().CleanupPools();
    EXPECT_TRUE(Scenes::FindAll<Spark>().empty());
}
