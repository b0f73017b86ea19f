/*
 * Exercises the object model by building small scenes and advancing the fixture's engine a frame
 * at a time with Step. Several tests attach a component that journals its hooks, then compare the
 * journal with the exact order expected; clearing it between phases keeps each comparison to one
 * phase. The others check handles, lookup, transforms, fixed steps, scene loading, pooling and
 * random draws through their visible results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/object_pool.hpp"
#include "engine/core/random.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/tasks/awaitables.hpp"
#include "tests/support/engine_fixture.hpp"

using namespace engine;

namespace {

using Journal = std::shared_ptr<std::vector<std::string>>;

// Writes every hook it receives into a journal it shares (the engine, and so
// the recorder, outlives the test body).
class Recorder : public Component {
 public:
  explicit Recorder(Journal journal, std::string tag = "r") : journal_(std::move(journal)), tag_(std::move(tag)) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // Entries read tag.hook, such as "r.Awake" with the default tag, so several recorders can share
  // one journal and still be told apart.
  void Note(const std::string& hook) { journal_->push_back(tag_ + "." + hook); }
  Journal journal_;
  std::string tag_;
};

// Fails on every update, to show what a throwing hook does to the rest of the frame.
class Thrower : public Component {
 protected:
  void Update() override { throw std::runtime_error("update failed"); }
};

class FixedCounter : public Component {
 public:
  int fixedSteps = 0;

 protected:
  void FixedUpdate() override { ++fixedSteps; }
};

using ObjectModelTest = EngineFixture;

}  // namespace

TEST_F(ObjectModelTest, HooksRunInLifecycleOrder) {
  Journal journal = std::make_shared<std::vector<std::string>>();
  GameObject* go = GameObject::Create("A");
  go->AddComponent<Recorder>(journal);
  // Both hooks run inside AddComponent, before any frame; Start has to wait for the next one.
  EXPECT_EQ(*journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));

  journal->clear();
  Step();
  EXPECT_EQ(*journal, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));

  journal->clear();
  go->SetActive(false);
  go->SetActive(true);
  // Toggling repeats only the enable pair: Awake and Start don't come a second time.
  EXPECT_EQ(*journal, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));

  journal->clear();
  Destroy(go);
  EXPECT_TRUE(journal->empty()) << "Destroy waits for the end of the frame";
  Step();
  // The object marked for destruction still gets its whole last frame, and is disabled before it
  // is destroyed.
  EXPECT_EQ(*journal, (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(ObjectModelTest, InactiveObjectsWakeOnFirstActivation) {
  Journal journal = std::make_shared<std::vector<std::string>>();
  GameObject* parent = GameObject::Create("Parent");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("Child", parent);
  // The child is active itself but its parent is not, so even Awake is held back until the parent
  // is shown.
  child->AddComponent<Recorder>(journal);
  Step();
  EXPECT_TRUE(journal->empty());
  EXPECT_FALSE(child->activeInHierarchy());

  parent->SetActive(true);
  Step();
  EXPECT_EQ(*journal, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

// Start runs once a component is on an active object and enabled, in creation
// order; a Start that shows an older object starts its components in the same
// pass when they come later in creation order, else in the next; their updates
// keep creation order.
TEST_F(ObjectModelTest, StartsFollowActivationInCreationOrder) {
  Journal journal = std::make_shared<std::vector<std::string>>();
  // Activates other objects from within its Start, which changes the set of components due to
  // start while the engine is going through it.
  class Shows : public Component {
   public:
    explicit Shows(Journal journal) : journal_(std::move(journal)) {}
    std::vector<GameObject*> shown;

   protected:
    void Start() override {
      journal_->push_back("shows.Start");
      for (GameObject* o : shown) o->SetActive(true);
    }

   private:
    Journal journal_;
  };
  // Hides the object before adding the recorder, so the component has received no hook when the
  // test begins.
  auto hidden = [&](const std::string& tag) {
    GameObject* o = GameObject::Create(tag);
    o->SetActive(false);
    o->AddComponent<Recorder>(journal, tag);
    return o;
  };
  // Creation order carries the test: early, shows, late, flicker, disabled. One hidden object sits
  // on each side of the component that reveals them.
  GameObject* early = hidden("early");
  Shows* shows = GameObject::Create("shows")->AddComponent<Shows>(journal);
  GameObject* late = hidden("late");
  shows->shown = {early, late};
  GameObject* flicker = GameObject::Create("flicker");
  flicker->AddComponent<Recorder>(journal, "flicker");
  flicker->SetActive(false);  // hidden again before its first frame
  Recorder* disabled = GameObject::Create("disabled")->AddComponent<Recorder>(journal, "disabled");
  disabled->SetEnabled(false);

  // Runs one frame and returns its Start entries. The journal keeps that frame's other hooks until
  // the next call, which the check of the updates below relies on.
  auto startsOfFrame = [&] {
    journal->clear();
    Step();
    std::vector<std::string> starts;
    std::copy_if(journal->begin(), journal->end(), std::back_inserter(starts),
                 [](const std::string& entry) { return entry.ends_with(".Start"); });
    return starts;
  };
  // The pass has already gone by "early" when shows.Start activates it, so it waits a frame;
  // "late" is still ahead and starts at once.
  EXPECT_EQ(startsOfFrame(), (std::vector<std::string>{"shows.Start", "late.Start"}));
  EXPECT_EQ(startsOfFrame(), (std::vector<std::string>{"early.Start"}));
  EXPECT_TRUE(startsOfFrame().empty());
  flicker->SetActive(true);
  disabled->SetEnabled(true);
  // Neither component was both active and enabled during an earlier frame, so their first Start
  // was still owed.
  EXPECT_EQ(startsOfFrame(), (std::vector<std::string>{"flicker.Start", "disabled.Start"}));
  late->SetActive(false);
  late->SetActive(true);
  EXPECT_TRUE(startsOfFrame().empty()) << "Start runs once";
  std::vector<std::string> updates;
  // Reads the journal left by the last startsOfFrame call, so these are the updates of a single
  // frame.
  std::copy_if(journal->begin(), journal->end(), std::back_inserter(updates),
               [](const std::string& entry) { return entry.ends_with(".Update"); });
  // "late" started a frame before "early" yet updates after it, which shows that start order does
  // not leak into update order.
  EXPECT_EQ(updates, (std::vector<std::string>{"early.Update", "late.Update", "flicker.Update", "disabled.Update"}))
      << "updates follow creation order, whatever order the components started in";
}

TEST_F(ObjectModelTest, HandlesReadEmptyOnceTheObjectIsDestroyed) {
  Journal journal = std::make_shared<std::vector<std::string>>();
  GameObject* go = GameObject::Create("A");
  GameObject* child = GameObject::Create("B", go);
  // Held on the child's component while only the parent gets destroyed, so this handle empties
  // only if destruction reaches down the hierarchy.
  Handle<Recorder> component = child->AddComponent<Recorder>(journal);
  Handle<GameObject> object = go;

  Destroy(go);
  EXPECT_TRUE(object) << "still there until the end of the frame";
  Step();
  EXPECT_FALSE(object);
  EXPECT_FALSE(component) << "children go with their parent";
  Step();
  EXPECT_EQ(Find<Recorder>(), nullptr) << "and leave the frame's update lists";
  // The one update belongs to the frame that ended with the destruction; the second Step added
  // none.
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "r.Update"), 1);

  GameObject* other = GameObject::Create("C");
  Handle<GameObject> immediate = other;
  DestroyImmediate(other);
  // No Step in between: DestroyImmediate empties the handle before it returns.
  EXPECT_FALSE(immediate);
}

TEST_F(ObjectModelTest, FindSeesOnlyLiveComponentsOnActiveObjects) {
  Journal journal = std::make_shared<std::vector<std::string>>();
  EXPECT_EQ(Find<Recorder>(), nullptr);
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->AddComponent<Recorder>(journal, "hidden");
  hidden->SetActive(false);
  EXPECT_EQ(Find<Recorder>(), nullptr);

  GameObject* shown = GameObject::Create("Shown");
  Recorder* live = shown->AddComponent<Recorder>(journal, "shown");
  EXPECT_EQ(Find<Recorder>(), live);
  // With true, the search takes in the recorder on the inactive object too, hence 2 where the
  // plain Find sees one.
  EXPECT_EQ(FindAll<Recorder>(true).size(), 2u);

  DestroyImmediate(shown);
  EXPECT_EQ(Find<Recorder>(), nullptr);
}

TEST_F(ObjectModelTest, ChildrenKeepSiblingOrderAndWorldPosition) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  a->transform().localPosition = {10, 0};
  a->transform().localScale = {2, 2, 1};
  b->transform().localPosition = {12, 4};

  GameObject* first = GameObject::Create("first", a);
  GameObject* second = GameObject::Create("second", a);
  b->SetParent(a);
  EXPECT_EQ(b->GetSiblingIndex(), 2);
  // Reparenting keeps the world position and recomputes the local one: (12 - 10) / 2 = 1 and (4 -
  // 0) / 2 = 2, undoing the parent's offset and scale.
  EXPECT_EQ(b->transform().localPosition, (Vector3{1, 2}));
  EXPECT_EQ(b->transform().position(), (Vector3{12, 4}));

  b->SetAsFirstSibling();
  EXPECT_EQ(a->GetChild(0), b);
  EXPECT_EQ(a->GetChild(1), first);
  EXPECT_EQ(a->GetChild(2), second);
  EXPECT_EQ(a->Find("second"), second);
}

TEST_F(ObjectModelTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
  Journal journal = std::make_shared<std::vector<std::string>>();
  GameObject::Create("Bad")->AddComponent<Thrower>();
  GameObject::Create("Good")->AddComponent<Recorder>(journal);
  Step();
  Step();
  // Two frames, two log entries: a component that threw is still updated in the next frame.
  EXPECT_EQ(log.Count("Exception: update failed"), 2);
  // "Good" was created after "Bad" and so updates after it; its count shows the exception didn't
  // cut the frame short.
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "r.Update"), 2);
}

TEST_F(ObjectModelTest, FixedStepsFollowGameTime) {
  auto* counter = GameObject::Create("Physics")->AddComponent<FixedCounter>();
  Step();  // Start runs after this frame's fixed steps
  counter->fixedSteps = 0;
  engine.RunFor(1.0);
  // One second of game time holds 50 fixed steps, that is one every 0.02 s.
  EXPECT_EQ(counter->fixedSteps, 50);
}

TEST_F(ObjectModelTest, ScenesLoadAdditivelyAndKeepSurvivors) {
  int built = 0;
  SceneManager::RegisterScene("GamePlay", [&] {
    ++built;
    GameObject::Create("Board");
  });
  GameObject* keeper = GameObject::Create("Keeper");
  DontDestroyOnLoad(keeper);
  GameObject* local = GameObject::Create("Local");

  Task<void> load = SceneManager::LoadSceneAsync("GamePlay");
  // The call only queues the load; the scene is built during the next frame.
  EXPECT_FALSE(load.IsCompleted());
  Step();
  ASSERT_TRUE(load.IsCompletedSuccessfully());
  EXPECT_EQ(built, 1);
  Scene* gameplay = SceneManager::GetSceneByName("GamePlay");
  ASSERT_NE(gameplay, nullptr);
  EXPECT_EQ(gameplay->GetRootGameObjects().at(0)->name(), "Board");
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main") << "an additive load keeps the active scene";
  EXPECT_TRUE(SceneManager::SetActiveScene(gameplay));
  EXPECT_EQ(GameObject::Create("New")->scene(), gameplay);

  Handle<GameObject> localHandle = local, keeperHandle = keeper;
  Task<void> unload = SceneManager::UnloadSceneAsync("Main");
  // Unloading destroys the scene's objects within the call, without waiting for a Step. The keeper
  // was created in the same scene and survives through DontDestroyOnLoad.
  EXPECT_FALSE(localHandle);
  EXPECT_TRUE(keeperHandle);

  Task<void> missing = SceneManager::LoadSceneAsync("Nowhere");
  // An unregistered name faults the task at once, so no frame is needed to learn of it.
  EXPECT_TRUE(missing.IsFaulted());
  missing.Error();
}

TEST_F(ObjectModelTest, PoolHandsOutHoldsUpToItsMaximumAndDestroysTheRest) {
  int created = 0, destroyed = 0;
  Journal journal = std::make_shared<std::vector<std::string>>();
  Template<Recorder> original = MakeTemplate<Recorder>("Car", journal, std::string("car"));
  // The trailing arguments turn the double-release check on, reserve room for 20 and hold at most
  // 2 idle instances. Both counters are captured by reference, so they must outlive the pool.
  ObjectPool<Recorder> pool({[&] {
                               ++created;
                               return Instantiate(original);
                             },
                             [](Recorder* r) { r->gameObject().SetActive(true); },
                             [](Recorder* r) { r->gameObject().SetActive(false); },
                             [&](Recorder* r) {
                               ++destroyed;
                               Destroy(&r->gameObject());
                             }},
                            true, 20, 2);
  std::vector<Recorder*> taken;
  for (int i = 0; i < 3; ++i) taken.push_back(pool.Get());
  EXPECT_EQ(created, 3);
  EXPECT_EQ(taken[0]->name(), "Car(Clone)");
  EXPECT_EQ(taken[0]->gameObject().parent(), nullptr);
  for (Recorder* r : taken) pool.Release(r);
  EXPECT_EQ(pool.CountInactive(), 2);
  // The first two releases fill the pool; the third finds it full and goes to the destroy action.
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(taken[0]->gameObject().activeSelf());

  // Already held, so the pool logs and returns before its release action, leaving the count at 2.
  pool.Release(taken[0]);
  EXPECT_TRUE(log.Contains("Trying to release an object that has already been released to the pool."));
  EXPECT_EQ(pool.CountInactive(), 2);

  EXPECT_EQ(pool.Get(), taken[1]) << "the last one given back is handed out first";
  EXPECT_EQ(created, 3);
  pool.Clear();
  // Clear reaches only held instances: taken[0] is destroyed, while taken[1], handed out just
  // above, is left to its holder.
  EXPECT_EQ(destroyed, 2);
}

TEST_F(ObjectModelTest, RandomRangesAndReseeding) {
  Random::InitState(7);
  std::vector<int> first;
  for (int i = 0; i < 200; ++i) {
    const int v = Random::Range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
    first.push_back(v);
    const float f = Random::Range(0.5f, 1.5f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 1.5f);
  }
  // The largest value the range allows, 5, has to turn up; bounds checks alone would pass if it
  // never did.
  EXPECT_NE(std::find(first.begin(), first.end(), 5), first.end());
  EXPECT_EQ(Random::Range(4, 4), 4);
  Random::InitState(7);
  // Reseeding with 7 restarts the stream, so the first draw repeats even though the loop had moved
  // far along it.
  EXPECT_EQ(Random::Range(3, 6), first[0]);

  // Points of the ball come near its edge, never past it.
  Vector3 far{};
  for (int i = 0; i < 500; ++i) {
    const Vector3 p = Random::insideUnitSphere();
    // The slack covers float rounding in the square root, not points that are meant to lie
    // outside.
    ASSERT_LE(p.magnitude(), 1.0f + 1e-6f);
    if (p.magnitude() > far.magnitude()) far = p;
  }
  // A ball of radius 0.9 holds 0.9³ = 0.729 of the volume, so 500 uniform points all staying
  // inside it is practically impossible.
  EXPECT_GT(far.magnitude(), 0.9f);
}
