#pragma once
// What the tests of the flows on the way home share: live events and a
// bundle offer scripted to note what the player meets, and a fixture with the
// managers the flows reach, started, over a player record.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/time/device_clock.hpp"
#include "engine/core/game_object.hpp"
#include "engine/io/assets_folder.hpp"
#include "engine/io/files.hpp"
#include "engine/tasks/completion_source.hpp"
#include "game/app/event_flow_manager.hpp"
#include "game/features/events/event_controller.hpp"
#include "game/features/offers/offer_controller.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::EventFlow::Testing {

constexpr FlowActionState kStart = FlowActionState::Start;
constexpr FlowActionState kShow = FlowActionState::Show;
constexpr FlowActionState kWithCondition = FlowActionState::ShowWithCondition;

// What the player meets, in order, as it reaches the log.
using Journal = std::vector<std::string>;
inline void Note(const std::string& text) { engine::Log::Info("[scripted] " + text); }

// A live event whose popup closes at once, or stays up until the test closes
// it (`closesAtOnce` false).
template <class Base>
class ScriptedEvent : public Base {
 public:
  // Unlocked from level 1 on (a test may move `unlockLevel`), whatever the
  // shipped configuration of its kind says.
  explicit ScriptedEvent(std::string name) : name_(std::move(name)) { this->unlockLevel = 1; }
  bool IsReachUnlockLevel() const override { return Features::Events::BaseEvent::IsReachUnlockLevel(); }
  bool closesAtOnce = true;

  engine::Task<void> TryStartEvent() override {
    Note(name_ + " started");
    return engine::CompletedTask();
  }
  engine::Task<void> CheckAndShowUI() override {
    Note(name_ + " popup");
    if (closesAtOnce) return engine::CompletedTask();
    open_ = engine::CompletionSource<void>();
    return open_.task();
  }
  void ClosePopup() {
    Note(name_ + " closed");
    open_.TrySetResult();
  }

 private:
  std::string name_;
  engine::CompletionSource<void> open_;
};

// Hears the home screen's play button being made usable.
struct PlayButtonEar {
  int activated = 0;
  void OnActive(bool active) { activated += active ? 1 : 0; }
};

// Over Base (the engine fixture, or one that brings more services along and
// maybe the player record).
template <class Base = EngineFixture>
class FlowFixtureOn : public Base {
 protected:
  using Base::engine;
  using Base::log;
  using Base::dataFolder;
  using Base::Step;
  using Base::RunFrames;

  void SetUp() override {
    Base::SetUp();
    using ZIDeroRor::Data::UserDataManager;
    user = UserDataManager::HasInstance() ? UserDataManager::Instance()
                                          : engine::GameObject::Create("User")->AddComponent<UserDataManager>();
    // Every player is on a level, the first at least: the flows pass over
    // the entries of a feature whose unlock level is not reached.
    if (user->CurrentLevel() < 1) user->SetCurrentLevel(1);
    ui = Started<ZIDeroRor::UI::BaseUIManager>("UI");
    events = Started<Features::Events::EventController>("Events");
    offers = Started<Features::Offers::OfferController>("Offers");
    manager = engine::GameObject::Create("Flows")->AddComponent<EventFlowManager>();
    ListenerManager::Instance().Register(ListenType::ActivePlayBtn, Listener(&playButton, &PlayButtonEar::OnActive));
    log.Clear();
  }
  void TearDown() override {
    ListenerManager::Instance().Unregister(ListenType::ActivePlayBtn, Listener(&playButton, &PlayButtonEar::OnActive));
    engine::AssetsFolder::SetPath({});
    Base::TearDown();
  }

  // The flow manager started over these lists (the asset's JSON).
  void StartFlows(const char* lists) {
    const auto assets = dataFolder.path() / "assets";
    std::filesystem::create_directories(assets / "resources/Config");
    ASSERT_TRUE(engine::WriteFileAtomic(assets / "resources/Config/EventFlowConfig.json", lists).Ok());
    engine::AssetsFolder::SetPath(assets);
    engine::Task<void> init = manager->Init();
    ASSERT_TRUE(engine.RunUntil([&] { return init.IsCompleted(); }, 1));
    init.Result();
    log.Clear();
  }

  template <class T>
  T* Started(const char* name) {
    T* component = engine::GameObject::Create(name)->AddComponent<T>();
    engine::Task<void> init = component->Init();
    EXPECT_TRUE(engine.RunUntil([&] { return init.IsCompleted(); }, 1));
    return component;
  }

  // A configured event of class Event, visible and active unless told not.
  template <class Event>
  Event* AddEvent(std::string name, bool running = true) {
    auto event = std::make_unique<Event>(std::move(name));
    if (running) {
      const engine::DateTime now = engine::DeviceClock::Current()->Now();
      event->visibleTime = Features::Events::EventTime{now, now.AddDays(1)};
      event->activeTime = event->visibleTime;
    }
    Event* held = event.get();
    events->events.push_back(std::move(event));
    return held;
  }

  std::shared_ptr<EventFlowConfig> Lists() const { return std::make_shared<EventFlowConfig>(); }

  void Finish(const engine::Task<void>& task) {
    ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 5));
    task.Result();
  }

  Journal journal() const {
    Journal seen;
    for (const std::string& text : log.Texts(engine::LogLevel::Info))
      if (text.rfind("[scripted] ", 0) == 0) seen.push_back(text.substr(11));
    return seen;
  }

  ZIDeroRor::Data::UserDataManager* user = nullptr;
  ZIDeroRor::UI::BaseUIManager* ui = nullptr;
  Features::Events::EventController* events = nullptr;
  Features::Offers::OfferController* offers = nullptr;
  EventFlowManager* manager = nullptr;
  PlayButtonEar playButton;
};
using FlowFixture = FlowFixtureOn<>;

}  // namespace Velmora::EventFlow::Testing
