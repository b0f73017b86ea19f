#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/tasks/completion_source.hpp"
#include "kit/core/base_manager.hpp"
#include "kit/core/generic_pool.hpp"
#include "kit/core/singleton_component.hpp"
#include "tests/support/engine_fixture.hpp"

using engine::GameObject;
using engine::Task;

namespace {

class PlainManager : public SingletonComponent<PlainManager> {};

// Counts its runs; each run waits on a gate the test opens, or fails.
class GatedManager : public SingletonComponent<GatedManager> {
 public:
  int runs = 0;
  bool failNext = false;
  std::shared_ptr<engine::CompletionSource<void>> gate = std::make_shared<engine::CompletionSource<void>>();

 protected:
  Task<void> OnInited() override {
    ++runs;
    if (failNext) {
      failNext = false;
      throw std::runtime_error("init failed");
    }
    auto waitOn = gate;
    co_await waitOn->task();
  }
};

class Console : public BaseManager<Console> {
 public:
  using BaseManager::BaseManager;
  int inits = 0;

 protected:
  void OnInited() override { ++inits; }
};

class Plate : public engine::Component {};

class PlatePool : public GenericPool<Plate> {
 public:
  explicit PlatePool(int maxCapacity)
      : GenericPool(engine::MakeTemplate<Plate>("Plate"), false, 20, maxCapacity) {}
};

using SingletonTest = EngineFixture;

}  // namespace

TEST_F(SingletonTest, InstanceRegistersTheFirstAndRemovesDuplicates) {
  EXPECT_FALSE(PlainManager::HasInstance());
  EXPECT_EQ(PlainManager::Instance(), nullptr);
  EXPECT_EQ(log.Count("No PlainManager Singleton Instance."), 1);
  PlainManager::Instance();
  EXPECT_EQ(log.Count("No PlainManager Singleton Instance."), 2) << "each lookup that finds nothing logs again";

  GameObject* first = GameObject::Create("First");
  auto* registered = first->AddComponent<PlainManager>();
  GameObject* second = GameObject::Create("Second");
  second->AddComponent<PlainManager>();
  Step();
  EXPECT_EQ(PlainManager::Instance(), registered);
  EXPECT_EQ(second->GetComponent<PlainManager>(), nullptr) << "the duplicate loses its component";
  EXPECT_TRUE(engine::Handle<GameObject>(second)) << "but keeps its object";

  engine::DestroyImmediate(first);
  EXPECT_FALSE(PlainManager::HasInstance());
}

TEST_F(SingletonTest, InitRunsOnInitedOnceUnlessRunsOverlapOrFail) {
  auto* manager = GameObject::Create("M")->AddComponent<GatedManager>();

  Task<void> first = manager->Init();
  Task<void> overlapping = manager->Init();
  EXPECT_EQ(manager->runs, 2) << "no in-progress state: an overlapping Init runs again";
  manager->gate->TrySetResult();
  EXPECT_TRUE(first.IsCompletedSuccessfully());
  EXPECT_TRUE(overlapping.IsCompletedSuccessfully());
  EXPECT_TRUE(manager->IsInitedSingleton());

  EXPECT_TRUE(manager->Init().IsCompleted());
  EXPECT_EQ(manager->runs, 2) << "a completed run is not repeated";

  manager->failNext = true;
  Task<void> forced = manager->Init(true);
  EXPECT_TRUE(forced.IsFaulted());
  EXPECT_THROW(forced.Result(), std::runtime_error);
  EXPECT_TRUE(manager->IsInitedSingleton()) << "the earlier completed run still counts";
}

TEST_F(SingletonTest, FailedInitLeavesTheManagerToBeInitialisedAgain) {
  auto* manager = GameObject::Create("M")->AddComponent<GatedManager>();
  manager->failNext = true;
  Task<void> failed = manager->Init();
  EXPECT_TRUE(failed.IsFaulted());
  failed.Error();
  EXPECT_FALSE(manager->IsInitedSingleton());
  manager->gate->TrySetResult();
  EXPECT_TRUE(manager->Init().IsCompletedSuccessfully());
  EXPECT_EQ(manager->runs, 2);
}

TEST_F(SingletonTest, AManagerDestroyedDuringItsInitEndsItCanceled) {
  struct Case {
    const char* name;
    bool gated;  // its OnInited waits on a gate, else the base's frame yield
  };
  for (const Case c : {Case{"own OnInited", true}, Case{"the base OnInited", false}}) {
    SCOPED_TRACE(c.name);
    GameObject* object = GameObject::Create("M");
    std::shared_ptr<engine::CompletionSource<void>> gate;
    Task<void> init;
    if (c.gated) {
      auto* manager = object->AddComponent<GatedManager>();
      gate = manager->gate;
      init = manager->Init();
    } else {
      init = object->AddComponent<PlainManager>()->Init();
    }
    engine::DestroyImmediate(object);
    if (gate) gate->TrySetResult();
    Step();
    ASSERT_TRUE(init.IsCompleted()) << "Init does not run on into the freed manager";
    EXPECT_TRUE(init.IsCanceled());
  }
}

TEST_F(SingletonTest, TheBaseOnInitedWaitsForTheNextStep) {
  auto* manager = GameObject::Create("M")->AddComponent<PlainManager>();
  Task<void> init = manager->Init();
  EXPECT_FALSE(init.IsCompleted());
  Step();
  EXPECT_TRUE(init.IsCompleted());
  EXPECT_TRUE(manager->IsInitedSingleton());
}

TEST_F(SingletonTest, BaseManagerCreatesOnDemandAndPlacedOnesInitialiseThemselves) {
  EXPECT_TRUE(Console::HasInstance());
  Console* made = Console::Instance();
  EXPECT_EQ(made->gameObject().scene()->name(), "DontDestroyOnLoad");
  EXPECT_FALSE(made->IsInited()) << "an instance made on demand waits for Init";

  engine::DestroyImmediate(&made->gameObject());
  GameObject* parent = GameObject::Create("Parent");
  GameObject* placed = GameObject::Create("Cheats", parent);
  auto* console = placed->AddComponent<Console>(true, true);
  EXPECT_TRUE(console->IsInited());
  EXPECT_EQ(console->inits, 1);
  EXPECT_EQ(placed->parent(), nullptr) << "a placed instance moves to the root";
  EXPECT_EQ(Console::Instance(), console);

  engine::Handle<GameObject> duplicate = GameObject::Create("Again");
  EXPECT_EQ(duplicate->AddComponent<Console>(true, false), nullptr);
  EXPECT_FALSE(duplicate) << "a second placed instance destroys its whole object at once";
  EXPECT_TRUE(log.Contains("[Singleton] Instance already created: Cheats"));
}

TEST_F(SingletonTest, GenericPoolHoldsUpToItsCapacityAndMakesCopiesAtTheRoot) {
  GameObject* holder = GameObject::Create("Holder");
  auto* pool = holder->AddComponent<PlatePool>(2)->Pool();
  std::vector<Plate*> taken;
  for (int i = 0; i < 3; ++i) taken.push_back(pool->Get());
  EXPECT_EQ(taken[0]->gameObject().parent(), nullptr);
  EXPECT_TRUE(taken[0]->gameObject().activeSelf());
  engine::Handle<Plate> third = taken[2];
  for (Plate* p : taken) pool->Release(p);
  Step();
  EXPECT_EQ(pool->CountInactive(), 2);
  EXPECT_FALSE(third) << "given back beyond the capacity, it is destroyed";
  EXPECT_FALSE(taken[0]->gameObject().activeSelf());
}
