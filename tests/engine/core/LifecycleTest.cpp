#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/platform/HeadlessDriver.h"
#include "support/Recorder.h"

using namespace ravel;
using ravel::test::Journal;
using ravel::test::Recorder;
using Lines = std::vector<std::string>;

namespace {

class Lifecycle : public testing::Test {
protected:
    void SetUp() override { Journal().clear(); }
    Engine engine;
    HeadlessDriver driver{engine};

    Recorder* Add(Object* o, const char* label, bool enabled = true) {
        // Built disabled first when asked, so Awake is the only hook it gets.
        auto* r = o->AddComponent<Recorder>();
        r->label = label;
        r->recordFrames = false;
        if (!enabled) r->SetEnabled(false);
        return r;
    }
};

}  // namespace

TEST_F(Lifecycle, HooksOnAnActiveObjectStartBeforeTheFirstUpdate) {
    Object* o = Object::Create("o");
    auto* r = o->AddComponent<Recorder>();
    // Awake and OnEnable at once (label is still the default "r").
    EXPECT_EQ(Journal(), (Lines{"r.Awake", "r.OnEnable"}));
    Journal().clear();
    driver.AdvanceFrames(1);
    // One frame at 1/60 s holds no physics step at 0.02 s.
    EXPECT_EQ(Journal(), (Lines{"r.Start", "r.Update"}));
    Journal().clear();
    driver.AdvanceFrames(1);  // 2/60 s: one step is due
    EXPECT_EQ(Journal(), (Lines{"r.FixedUpdate", "r.Update"}));
    Journal().clear();
    r->SetEnabled(false);
    Destroy(o);
    driver.AdvanceFrames(1);
    EXPECT_EQ(Journal(), (Lines{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(Lifecycle, InactiveObjectsAndDisabledComponents) {
    Object* parent = Object::Create("parent");
    parent->SetActive(false);
    Object* child = Object::Create("child", parent);
    Add(child, "c");
    Add(parent, "p", false);
    // Under an inactive parent nothing runs, not even Awake (p.Awake deferred too).
    EXPECT_EQ(Journal(), Lines{});
    driver.AdvanceFrames(1);
    EXPECT_EQ(Journal(), Lines{});

    parent->SetActive(true);
    // Parent first; the disabled component still gets Awake but not OnEnable.
    EXPECT_EQ(Journal(), (Lines{"p.Awake", "c.Awake", "c.OnEnable"}));
    Journal().clear();
    driver.AdvanceFrames(1);
    EXPECT_EQ(Journal(), (Lines{"c.Start"}));  // the disabled one gets no Start

    Journal().clear();
    parent->SetActive(false);
    EXPECT_EQ(Journal(), (Lines{"c.OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(Lifecycle, DestroyedReferencesReadEmptyAtOnceAndObjectsGoAtTheEndOfTheFrame) {
    Object* o = Object::Create("o");
    Object* kid = Object::Create("kid", o);
    auto* r = Add(kid, "k");
    Ref<Object> ref = o;
    Ref<Object> kidRef = kid;
    Ref<Recorder> compRef = r;
    ASSERT_TRUE(ref);
    Journal().clear();

    Destroy(o);
    // Same frame, before any update: every reference into the subtree is empty...
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_FALSE(kidRef);
    EXPECT_FALSE(compRef);
    // ...the hooks wait for the end of the frame.
    EXPECT_EQ(Journal(), Lines{});
    const size_t before = engine.world().objectCount();
    driver.AdvanceFrames(1);
    EXPECT_EQ(Journal(), (Lines{"k.OnDisable", "k.OnDestroy"}));
    EXPECT_EQ(engine.world().objectCount(), before - 2);
    EXPECT_TRUE(engine.world().roots().empty());

    // A new object never answers to an old reference.
    Object* fresh = Object::Create("fresh");
    EXPECT_FALSE(ref);
    EXPECT_NE(ref.get(), fresh);
}

TEST_F(Lifecycle, DestroyingAComponentKeepsItsObject) {
    Object* o = Object::Create("o");
    auto* a = Add(o, "a");
    Add(o, "b");
    Journal().clear();
    Destroy(a);
    EXPECT_EQ(o->GetComponents<Recorder>().size(), 1u);  // gone for lookups at once
    driver.AdvanceFrames(1);
    EXPECT_EQ(Journal(), (Lines{"b.Start", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(o->components().size(), 1u);
}

namespace {
class AppListener : public Component {
    RAVEL_COMPONENT(AppListener)
public:
    std::vector<std::string> seen;
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
};
}  // namespace

TEST_F(Lifecycle, ApplicationEventsReachEnabledComponentsOnly) {
    auto* on = Object::Create("on")->AddComponent<AppListener>();
    auto* off = Object::Create("off")->AddComponent<AppListener>();
    off->SetEnabled(false);
    using E = World::AppEvent;
    for (E e : {E::FocusLost, E::Paused, E::Resumed, E::FocusGained, E::Quit}) engine.world().Broadcast(e);
    EXPECT_EQ(on->seen, (Lines{"blur", "pause", "resume", "focus", "quit"}));
    EXPECT_TRUE(off->seen.empty());
}
