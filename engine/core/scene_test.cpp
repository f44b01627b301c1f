// Scene tree and lifecycle: the order of callbacks every game relies on.
#include "engine/core/scene.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/resources/resources.h"

using namespace engine;

namespace {

// Shared by every Recorder in the process. The fixture's scene is destroyed after a test body ends
// and its teardown callbacks still write here, so SetUp empties it before the next test.
std::vector<std::string> gEvents;

// Records every callback as "name:Event".
class Recorder : public Component {
  public:
    explicit Recorder(std::string tag) : mTag(std::move(tag)) {}
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void OnDisable() override { Log("OnDisable"); }
    void Start() override { Log("Start"); }
    // Logs before running the hook, so "a:Update" comes ahead of any event the hook causes.
    void Update() override {
        Log("Update");
        if (onUpdate) onUpdate();
    }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void OnDestroy() override { Log("OnDestroy"); }
    std::function<void()> onUpdate;

  private:
    void Log(const char* e) { gEvents.push_back(mTag + ":" + e); }
    std::string mTag;
};

// Gives each test its own Scene and an empty event log. The Scene member is built before SetUp
// runs, and its destructor tears down whatever objects the test leaves behind.
class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gEvents.clear();
        // The constructor takes over as current scene only when there is none, so this makes the
        // global Destroy and GameObject::Find act on this scene in any case.
        scene.MakeCurrent();
        // One fixed step per frame keeps the recorded orders easy to read.
        Time::SetFixedDeltaTime(1.0f / 60.0f);
    }
    // The delta equals the fixed step set in SetUp, so the accumulator reaches exactly one step
    // and returns to zero. A test that changes the fixed delta loses this one-to-one match.
    void Frame() { scene.Tick(1.0f / 60.0f); }
    // Empties the log while returning it, so each expectation covers only what happened since the
    // previous Take.
    std::vector<std::string> Take() { return std::exchange(gEvents, {}); }
    Scene scene;
};

using Events = std::vector<std::string>;

TEST_F(SceneTest, CallbacksRunInLifecycleOrder) {
    GameObject* a = scene.CreateObject("A");
    a->AddComponent<Recorder>("a");
    EXPECT_EQ(Take(), (Events{"a:Awake", "a:OnEnable"}));
    Frame();
    // Tick makes a separate pass over the tree for each callback: Start first, then the fixed
    // steps, then Update. LateUpdate runs too, but Recorder does not log it.
    EXPECT_EQ(Take(), (Events{"a:Start", "a:FixedUpdate", "a:Update"}));
    Frame();
    EXPECT_EQ(Take(), (Events{"a:FixedUpdate", "a:Update"}));
    a->SetActive(false);
    Frame();
    EXPECT_EQ(Take(), (Events{"a:OnDisable"}));
    a->SetActive(true);
    EXPECT_EQ(Take(), (Events{"a:OnEnable"}));  // Awake and Start run once only
    Destroy(a);
    EXPECT_EQ(Take(), Events{});  // deferred to the end of the frame
    Frame();
    // Destroying an object sets the flag on the object, not on its components, so they still take
    // part in this frame's passes. OnDisable and OnDestroy come from FlushDestroyed at the end of
    // Tick.
    EXPECT_EQ(Take(), (Events{"a:FixedUpdate", "a:Update", "a:OnDisable", "a:OnDestroy"}));
    EXPECT_EQ(GameObject::Find("A"), nullptr);
}

// A component added under an inactive parent gets no callback at all until that parent is shown.
// Awake is postponed along with OnEnable, and Start waits for the next Tick.
TEST_F(SceneTest, HiddenScreenStartsTheFirstTimeItIsShown) {
    GameObject* screen = scene.CreateObject("Screen");
    screen->SetActive(false);
    screen->AddChild("Panel")->AddComponent<Recorder>("panel");
    Frame();
    Frame();
    EXPECT_EQ(Take(), Events{});
    screen->SetActive(true);
    EXPECT_EQ(Take(), (Events{"panel:Awake", "panel:OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Events{"panel:Start", "panel:FixedUpdate", "panel:Update"}));
}

TEST_F(SceneTest, DisabledComponentNeitherStartsNorUpdates) {
    auto* r = scene.CreateObject("A")->AddComponent<Recorder>("a");
    r->SetEnabled(false);
    // The object is active, so adding the component wakes it at once. Disabling it afterwards can
    // only add OnDisable; it cannot take back the first two events.
    EXPECT_EQ(Take(), (Events{"a:Awake", "a:OnEnable", "a:OnDisable"}));
    Frame();
    EXPECT_EQ(Take(), Events{});
    r->SetEnabled(true);
    Frame();
    // Start was still owed: the passes collect only live components, so mStarted stayed false
    // while the component was disabled.
    EXPECT_EQ(Take(), (Events{"a:OnEnable", "a:Start", "a:FixedUpdate", "a:Update"}));
}

TEST_F(SceneTest, TreeChangesDuringUpdateAreSafe) {
    GameObject* a = scene.CreateObject("A");
    GameObject* b = scene.CreateObject("B");
    auto* ra = a->AddComponent<Recorder>("a");
    b->AddComponent<Recorder>("b");
    Frame();
    Take();
    // A destroys B (which still updates this frame) and spawns C (which starts next frame).
    ra->onUpdate = [&] {
        Destroy(b);
        scene.CreateObject("C")->AddComponent<Recorder>("c");
        // The hook must run only once: in the next frame B is already freed, and another C would
        // be created.
        ra->onUpdate = nullptr;
    };
    Frame();
    // The Update pass walks a list collected before A's hook ran. B is in it and still updates,
    // while C is not and only wakes. B's teardown waits for the flush after LateUpdate.
    EXPECT_EQ(Take(), (Events{"a:FixedUpdate", "b:FixedUpdate", "a:Update", "c:Awake", "c:OnEnable",
                              "b:Update", "b:OnDisable", "b:OnDestroy"}));
    Frame();
    // The Start pass covers the whole tree before any fixed step, so C's Start precedes even A's
    // FixedUpdate. After that the order is tree order, A then C.
    EXPECT_EQ(Take(), (Events{"c:Start", "a:FixedUpdate", "c:FixedUpdate", "a:Update", "c:Update"}));
}

TEST_F(SceneTest, DestroyingParentDestroysChildrenFirst) {
    GameObject* p = scene.CreateObject("P");
    p->AddComponent<Recorder>("p");
    p->AddChild("Kid")->AddComponent<Recorder>("kid");
    Take();
    Destroy(p);
    // The object is already marked, so this call returns early and the pending list holds P once.
    Destroy(p);  // a second request is harmless
    Frame();
    auto ev = Take();
    // A missing event yields the end position, ev.size(). The comparison below therefore fails if
    // the kid's event is absent, and the count check covers a missing event of P.
    auto pos = [&](const std::string& s) { return std::find(ev.begin(), ev.end(), s) - ev.begin(); };
    EXPECT_LT(pos("kid:OnDestroy"), pos("p:OnDestroy"));
    EXPECT_EQ(std::count(ev.begin(), ev.end(), "p:OnDestroy"), 1);
}

TEST_F(SceneTest, AGuardedCallbackRunsOnlyWhileItsComponentLives) {
    GameObject* o = scene.CreateObject("Screen");
    auto* r = o->AddComponent<Recorder>("r");
    int calls = 0;
    auto cb = r->Guarded([&](int n) { calls += n; });
    cb(2);
    Destroy(o);
    cb(5);  // destroyed this frame but not yet gone: it still answers
    Frame();
    cb(7);
    // 2 + 5 from the first two calls. The third comes after the flush has torn the component down;
    // had it got through, the total would be 14.
    EXPECT_EQ(calls, 7);
}

TEST_F(SceneTest, FindsByNamePathAndRelativePath) {
    GameObject* canvas = scene.CreateObject("Canvas");
    GameObject* setting = canvas->AddChild("Setting");
    GameObject* close = setting->AddChild("Panel")->AddChild("Close");
    // Close keeps its own active flag. The name search skips an inactive object together with its
    // whole subtree, so it never gets down to Close.
    setting->SetActive(false);
    EXPECT_EQ(GameObject::Find("/Canvas/Setting/Panel/Close"), close);  // paths reach hidden objects
    EXPECT_EQ(GameObject::Find("Close"), nullptr);                      // names find active ones only
    setting->SetActive(true);
    EXPECT_EQ(GameObject::Find("Close"), close);
    EXPECT_EQ(setting->transform().Find("Panel/Close"), close);
    EXPECT_EQ(setting->transform().Find("Panel/Nope"), nullptr);
    EXPECT_EQ(GameObject::Find("/Canvas/Setting/Panel/Close/"), close);
    EXPECT_EQ(GameObject::Find("/Nope/Panel"), nullptr);
    // The scene's root has an empty name and adds no segment of its own.
    EXPECT_EQ(close->Path(), "/Canvas/Setting/Panel/Close");
}

// Lookup by type also matches derived classes, so the Special on Hidden counts as a Label.
TEST_F(SceneTest, ComponentsFoundByTypeIncludingAmongChildren) {
    struct Label : Component {};
    struct Special : Label {};
    GameObject* root = scene.CreateObject("Root");
    GameObject* hidden = root->AddChild("Hidden");
    hidden->AddComponent<Special>();
    hidden->SetActive(false);
    auto* second = root->AddChild("Shown")->AddComponent<Label>();
    // Without the flag, inactive objects are skipped, so the search passes over Hidden although it
    // comes first.
    EXPECT_EQ(root->GetComponentInChildren<Label>(), second);
    EXPECT_NE(root->GetComponentInChildren<Label>(true), second);  // the hidden one comes first
    EXPECT_EQ(root->GetComponentsInChildren<Label>(true).size(), 2u);
    EXPECT_EQ(root->GetComponent<Label>(), nullptr);
    second->gameObject()->RemoveComponent(second);
    Frame();
    // Hidden still carries its Special, but the default search ignores it, so removing the visible
    // Label leaves nothing to find.
    EXPECT_EQ(root->GetComponentInChildren<Label>(), nullptr);
}

TEST_F(SceneTest, InstantiateBuildsTheWholeTreeBeforeWaking) {
    Resources::RegisterTemplate("Games/Mini/Test/Prefab/Game", [](GameObject* root) {
        root->AddComponent<Recorder>("root");
        root->AddChild("Child")->AddComponent<Recorder>("child");
    });
    GameObject* container = scene.CreateObject("GameContainer");
    GameObject* game = Resources::Instantiate("Games/Mini/Test/Prefab/Game", container);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->name(), "Game(Clone)");
    EXPECT_EQ(GameObject::Find("/GameContainer/Game(Clone)/Child")->parent(), game);
    // Each component gets Awake and OnEnable back to back, and an object's own components go
    // before its children. The root is therefore already enabled when the child's Awake runs.
    EXPECT_EQ(Take(), (Events{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"}));
    EXPECT_EQ(Resources::Instantiate("Games/Mini/Missing/Prefab/Game", container), nullptr);
}

TEST_F(SceneTest, SiblingOrderAndReparenting) {
    GameObject* p = scene.CreateObject("P");
    GameObject* q = scene.CreateObject("Q");
    q->transform().SetLocalPosition({10, 0, 0});
    GameObject* a = p->AddChild("a");
    GameObject* b = p->AddChild("b");
    a->transform().SetLocalPosition({1, 2, 0});
    b->SetAsFirstSibling();
    EXPECT_EQ(p->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    a->SetParent(q);
    EXPECT_EQ(a->parent(), q);
    // Reparenting keeps the world position and recomputes the local one. P sits at the origin, so
    // a is at (1, 2, 0) in the world; under Q at x = 10 its local x becomes 1 - 10 = -9.
    EXPECT_EQ(a->transform().position(), (Vec3{1, 2, 0}));
    EXPECT_EQ(a->transform().localPosition(), (Vec3{-9, 2, 0}));
    q->SetParent(a);  // a cycle is refused
    // Top-level objects report a null parent, not the scene's root, so null here means Q stayed
    // where it was.
    EXPECT_EQ(q->parent(), nullptr);
}

TEST_F(SceneTest, FixedStepsFollowAccumulatedTime) {
    Time::SetFixedDeltaTime(0.02f);
    scene.CreateObject("A")->AddComponent<Recorder>("a");
    // 1/60 s is less than one 0.02 s step, so this frame runs none and carries about 0.0167 s
    // over. The next Tick then has 0.1167 s: five steps, with the same 0.0167 s left.
    Frame();
    Take();
    scene.Tick(0.1f);  // 5 steps of 0.02 s
    auto ev = Take();
    EXPECT_EQ(std::count(ev.begin(), ev.end(), "a:FixedUpdate"), 5);
    scene.Tick(0.001f);  // 1/60 s left over plus 0.001 s: still short of a step
    ev = Take();
    EXPECT_EQ(std::count(ev.begin(), ev.end(), "a:FixedUpdate"), 0);
    // Ten seconds would be about 500 steps. Tick stops at the limit and zeroes the accumulator, so
    // the rest is dropped rather than caught up in later frames.
    scene.Tick(10.0f);  // a stall is capped instead of spiralling
    ev = Take();
    EXPECT_EQ(std::count(ev.begin(), ev.end(), "a:FixedUpdate"), Scene::kMaxFixedStepsPerFrame);
}

}  // namespace

namespace {
TEST_F(SceneTest, LoadWakesComponentsAfterTheWholeTreeIsBuilt) {
    struct Wired : Component {
        GameObject* other = nullptr;
        bool sawOther = false;
        // Records whether the reference was set by the time Awake ran. It is assigned after
        // AddComponent, so waking during the build would leave this false.
        void Awake() override { sawOther = other != nullptr; }
    };
    Wired* w = nullptr;
    scene.Load([&] {
        GameObject* a = scene.CreateObject("A");
        w = a->AddComponent<Wired>();
        GameObject* hidden = scene.CreateObject("Hidden");
        hidden->AddComponent<Recorder>("hidden");
        // The object was active when its Recorder was added, but nothing wakes while loading. The
        // wake pass after the build skips it because it is inactive by then.
        hidden->SetActive(false);
        w->other = scene.CreateObject("B");
        EXPECT_TRUE(Take().empty());
    });
    EXPECT_TRUE(w->sawOther);
    EXPECT_TRUE(Take().empty());  // the hidden object stays asleep
}
}  // namespace

namespace {
// A screen that hides a neighbour when it goes away: the neighbour must still exist then, even
// when both go in the same batch (the app closing, or a module unloading).
struct HidesOnDisable : Component {
    GameObject* other = nullptr;
    bool otherWasAlive = false;
    // Reads the neighbour's name, then changes its state, so both a read and a write would touch
    // freed memory if the batch were freed too early.
    void OnDisable() override {
        otherWasAlive = other && other->name() == "Neighbour";
        if (other) other->SetActive(false);
    }
};

// Covers both routes into DestroyBatch: the end-of-frame flush and the Scene destructor. It uses
// no fixture because one of the routes has to destroy the scene inside the test.
TEST(SceneTeardownTest, CallbacksSeeEveryObjectOfTheBatchStillThere) {
    for (bool wholeScene : {false, true}) {
        auto scene = std::make_unique<Scene>();
        scene->MakeCurrent();
        GameObject* module = scene->CreateObject("Module");
        // The neighbour comes later in the tree, so it is torn down first.
        auto* screen = module->AddChild("Screen")->AddComponent<HidesOnDisable>();
        screen->other = module->AddChild("Neighbour");
        bool seen = false;
        struct Probe : Component {
            HidesOnDisable* s = nullptr;
            bool* out = nullptr;
            // Copies the result to a local of the test, because the screen and this probe are both
            // freed before the expectation runs. Reading s here relies on the batch being torn
            // down completely before anything is freed.
            void OnDestroy() override { *out = s->otherWasAlive; }
        };
        auto* probe = module->AddComponent<Probe>();  // the parent's callbacks run after its children's
        probe->s = screen;
        probe->out = &seen;
        if (wholeScene) {
            scene.reset();  // run under ASan: no freed object may be touched
        } else {
            Destroy(module);
            scene->Tick(1.0f / 60);
        }
        EXPECT_TRUE(seen) << (wholeScene ? "scene teardown" : "same-frame destroy");
    }
}
}  // namespace
