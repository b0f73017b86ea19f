/*
 * Starts the manager over the shipped lists, over a list of the wrong type and over no readable
 * lists, and checks what it holds afterwards. StartWith writes the resource, points the assets
 * folder at it and runs Init to its end. The tests then read success or failure from the Init
 * task's Result().
 */
#include "game/app/event_flow_manager.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/io/assets_folder.hpp"
#include "engine/io/files.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::EventFlow {
namespace {

class EventFlowManagerTest : public EngineFixture {
 protected:
  void TearDown() override { engine::AssetsFolder::SetPath({}); }

  // The manager's start over the resource text (none: no such resource).
  engine::Task<void> StartWith(const char* text) {
    const auto assets = dataFolder.path() / "assets";
    std::filesystem::create_directories(assets / "resources/Config");
    if (text != nullptr) {
      EXPECT_TRUE(engine::WriteFileAtomic(assets / "resources/Config/EventFlowConfig.json", text).Ok());
    }
    // The file and the path must be in place before Init, because OnInited loads the lists through
    // them.
    engine::AssetsFolder::SetPath(assets);
    manager = engine::GameObject::Create("Flows")->AddComponent<EventFlowManager>();
    engine::Task<void> init = manager->Init();
    EXPECT_TRUE(engine.RunUntil([&] { return init.IsCompleted(); }, 1));
    // A failed start stays inside the task until Result() is called, so each test decides whether
    // to expect a throw.
    return init;
  }

  EventFlowManager* manager = nullptr;
};

TEST_F(EventFlowManagerTest, TheShippedListsBuildTheOpenAppFlow) {
  manager = engine::GameObject::Create("Flows")->AddComponent<EventFlowManager>();
  EXPECT_EQ(manager->OpenAppFlow(), nullptr) << "no flow before the start";
  engine::Task<void> init = manager->Init();
  ASSERT_TRUE(engine.RunUntil([&] { return init.IsCompleted(); }, 1));
  init.Result();
  ASSERT_NE(manager->OpenAppFlow(), nullptr);
  engine::Task<void> run = manager->OpenAppFlow()->ExecuteFlow();
  ASSERT_TRUE(engine.RunUntil([&] { return run.IsCompleted(); }, 1));
  EXPECT_NO_THROW(run.Result()) << "without leagues running the shipped list shows nothing";
}

TEST_F(EventFlowManagerTest, AListOfTheWrongTypeIsLoggedAndKeepsItsDefault) {
  // The root is an object, so only this field is refused: OpenAppFlow keeps its empty default and
  // the start succeeds.
  engine::Task<void> init = StartWith(R"({"OpenAppFlow": {"Type": 1}})");
  EXPECT_NO_THROW(init.Result());
  EXPECT_TRUE(manager->IsInitedSingleton());
  EXPECT_TRUE(log.ContainsPart("/OpenAppFlow: Expected an array at /OpenAppFlow, found an object"));
}

TEST_F(EventFlowManagerTest, WithoutReadableListsTheStartFailsAndHoldsNoFlow) {
  // The missing case must come first: both rounds share one data folder, and the file written for
  // "[1, 2]" would still be there afterwards.
  for (const char* text : {static_cast<const char*>(nullptr), "[1, 2]"}) {
    engine::Task<void> init = StartWith(text);
    EXPECT_THROW(init.Result(), std::runtime_error) << (text ? text : "missing");
    EXPECT_FALSE(manager->IsInitedSingleton());
    EXPECT_EQ(manager->OpenAppFlow(), nullptr);
    // The manager is a singleton, so this round's one has to go before the next round adds
    // another.
    engine::DestroyImmediate(&manager->gameObject());
  }
}

}  // namespace
}  // namespace Velmora::EventFlow
