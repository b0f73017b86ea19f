#pragma once
// Test helpers of start-up: whole app sessions (each its own engine) on one
// data folder, and stand-in managers that log their Init or fail it. A
// stand-in made in the first scene before "GamePlay" loads is the registered
// manager; the scene's own copy then removes itself.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/io/background_writer.hpp"
#include "engine/io/settings.hpp"
#include "engine/sdk/analytics.hpp"
#include "engine/sdk/mediation.hpp"
#include "engine/sdk/online_services.hpp"
#include "engine/sdk/remote_config.hpp"
#include "engine/tasks/awaitables.hpp"
#include "game/app/app_scenes.hpp"
#include "game/app/scroll_screen_home.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/core/real_time_utility.hpp"
#include "kit/core/type_name.hpp"
#include "kit/services/analytics_service_initializer.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::App::Testing {

// M whose Init logs "init <M>" as it starts, and throws when asked to.
template <typename M>
class InitProbe : public M {
 public:
  bool fails = false;

 protected:
  engine::Task<void> OnInited() override {
    std::string name = TypeName<M>::Get();
    name = name.substr(name.rfind("::") == std::string::npos ? 0 : name.rfind("::") + 2);
    engine::Log::Info("init " + name);
    if (fails) throw std::runtime_error(name + " failed to start");
    co_await M::OnInited();
  }
};

class AppSessionFixture : public ::testing::Test {
 protected:
  engine::CapturedLog log;
  TempDataFolder dataFolder;
  std::optional<engine::Engine> engine;
  Boot* boot = nullptr;

  AppSessionFixture() {
    setenv("VELMORA_TIME_SERVICE_URL", "http://127.0.0.1:9", 1);  // nothing listens there
    engine::Settings::Reload();
  }
  ~AppSessionFixture() override {
    EndSession();
    unsetenv("VELMORA_TIME_SERVICE_URL");
    engine::Settings::Reload();
  }

  // A fresh engine with the app's first scene; stand-ins are made by
  // `before` in the first scene. Boot's chains start on the next frame.
  template <typename Before>
  void StartSession(Before before) {
    EndSession();
    AnalyticsServiceInitializer::Reset();
    RealTimeUtility::Reset();
    engine::sdk::Analytics::Reset();
    engine::sdk::Mediation::Reset();
    engine::sdk::OnlineServices::Reset();
    engine::sdk::RemoteConfig::Reset();
    engine.emplace(engine::Engine::Options{.firstScene = "Main", .seed = 12345});
    engine->SetWorkerBarrier([] { engine::BackgroundWriter::Shared().Drain(); });
    RegisterGamePlayScene();
    before();
    boot = CreateFirstScene();
  }
  void StartSession() {
    StartSession([] {});
  }
  void EndSession() {
    if (!engine) return;
    engine::BackgroundWriter::Shared().Drain();
    boot = nullptr;
    engine.reset();
    engine::Templates::Clear();
  }

  template <typename M>
  InitProbe<M>* Probe(bool fails = false) {
    auto* probe = engine::GameObject::Create(TypeName<M>::Get())->template AddComponent<InitProbe<M>>();
    probe->fails = fails;
    return probe;
  }

  void Step() { engine->Step(engine::Engine::kFrame60); }
  // Until the open-app step has run (or the time runs out).
  void RunUntilOpened() {
    ASSERT_TRUE(engine->RunUntil([&] { return boot->IsOpenAppDone(); }, 30));
  }

  // The chapter widget holds the input while its bar first fills.
  void RunUntilHomeTakesInput() {
    engine->RunFor(0.5);
    engine->RunUntil([] { return !ZIDeroRor::UI::BaseUIManager::Instance()->IsBlocked(); }, 3);
  }

  // A player at `level` who has played before: one session saves the level,
  // the next opens the app home. The home screen as it shows.
  ScrollScreenHome* ReopenHomeAt(int level) {
    StartSession();
    RunUntilOpened();
    ZIDeroRor::Data::UserDataManager::Instance()->SetCurrentLevel(level);
    ZIDeroRor::Data::UserDataManager::Instance()->Save();
    StartSession();
    RunUntilOpened();
    RunUntilHomeTakesInput();
    return ZIDeroRor::UI::BaseUIManager::Instance()->GetExistScrollScreen<ScrollScreenHome>();
  }

  // The log's lines that mark start-up: "[BOOT] N" and the probes' "init …".
  std::vector<std::string> BootTrace() const {
    std::vector<std::string> trace;
    for (const std::string& text : log.Texts(engine::LogLevel::Info))
      if ((text.starts_with("[BOOT] ") && text.size() <= 10) || text.starts_with("init ")) trace.push_back(text);
    return trace;
  }
  std::vector<std::string> Funnels() const {
    std::vector<std::string> names;
    for (const auto& event : engine::sdk::Analytics::Logged())
      if (event.name.starts_with("fn_")) names.push_back(event.name);
    return names;
  }
};

}  // namespace Velmora::App::Testing
