/*
 * Brings the app from its first frame to a playable state through coroutines. Awake and Start each
 * launch a chain and forget it; the second awaits the managers one after another and records the
 * outcome in flags. Disposing of the loading guard then raises the event that runs the open-app
 * step, so that step also follows a failed start and has to check each manager it uses. Listeners
 * added on the way are tracked by flags, so that OnDestroy can take them off.
 */
#include "game/app/boot.hpp"

#include <exception>
#include <optional>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/time/application.hpp"
#include "game/app/event_flow_manager.hpp"
#include "game/app/feature_list.hpp"
#include "game/app/native_rating.hpp"
#include "game/app/open_app_flow.hpp"
#include "game/app/version_control.hpp"
#include "game/features/events/event_controller.hpp"
#include "game/gameplay/game_manager.hpp"
#include "game/tutorials/tutorial_system.hpp"
#include "game/ui/game_header_builder.hpp"
#include "game/ui/game_header_controller.hpp"
#include "game/ui/game_header_view.hpp"
#include "game/ui/velmora_particle_system.hpp"
#include "game/ui/vfx_manager.hpp"
#include "kit/core/listener.hpp"
#include "kit/core/real_time_utility.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/ads_manager.hpp"
#include "kit/services/analytics_manager.hpp"
#include "kit/services/analytics_service_initializer.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/services/online_services_initializer.hpp"
#include "kit/services/qd_haptics_manager.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "kit/services/remote_config_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::App {

namespace {

using ZIDeroRor::AnalyticsManager;
using ZIDeroRor::FunnelName;
using ZIDeroRor::Data::UserDataManager;

constexpr const char* kVersionControlConfig = "Config/VersionControlConfig";

void Log(const char* text) { engine::Log::Info(text); }

using Features::AwaitInit;

// The manager when it exists and finished its start; else null.
template <typename T>
T* Started() {
  // Instance is called only once a manager is known to exist; one that exists but has not finished
  // its Init counts as missing.
  if (!T::HasInstance()) return nullptr;
  T* manager = T::Instance();
  return manager != nullptr && manager->IsInitedSingleton() ? manager : nullptr;
}

}  // namespace

void Boot::Awake() { CreationChain().Forget(); }

void Boot::Start() { FirstFrameChain().Forget(); }

// The fetch event is static and outlives this object, so a listener left on it would later call
// into a destroyed Boot. The flags tell which listeners are still in place.
void Boot::OnDestroy() {
  if (releaseHooked_) QDRemoteConfig::OnCompleteFetchData.Remove(Listener(this, &Boot::OnCompleteFetchData_ReleaseResources));
  if (openAppHooked_ && screenLoading != nullptr)
    screenLoading->OnLoadingComplete.Remove(Listener(this, &Boot::InitiateOpenAppFlow));
}

engine::Task<void> Boot::CreationChain() {
  engine::Application::targetFrameRate = FrameRateFromDisplay(engine::Screen::currentRefreshRate);
  engine::DontDestroyOnLoad(&gameObject());
  co_await AnalyticsServiceInitializer::Init();
  co_await AwaitInit<RemoteConfigManager>();
  co_await AwaitInit<QDRemoteConfig>();
  // Reached only when all three awaits above succeeded; a failure there leaves multi-touch and the
  // screen settings untouched.
  engine::Application::multiTouchEnabled = false;
  screenSettings.Init();
}

engine::Task<void> Boot::FirstFrameChain() {
  ShowScreenLoadingDisposable loading(screenLoading);
  if (screenLoading != nullptr) {
    // Added before the first wait, so the event cannot be raised unheard.
    screenLoading->OnLoadingComplete.Add(Listener(this, &Boot::InitiateOpenAppFlow));
    openAppHooked_ = true;
  }
  bool completed = false;
  // A failure is caught here and not passed on, because the loading screen must still be hidden
  // below.
  try {
    co_await InitManagers();
    completed = true;
  } catch (...) {
    engine::Log::Exception(std::current_exception());
  }
  // Both flags have to be final before Dispose, since the open-app step starts from within it and
  // listeners may read them.
  bootFinished_ = true;
  bootCompleted_ = completed;
  loading.Dispose();
  // Runs after Dispose, so on level 1 the tutorial funnel is tracked before the loading-end one.
  // It is skipped after a failure because it uses the analytics manager without checking that it
  // started.
  if (completed) OnLoadingEnd_TrackData();
}

void Boot::Bar(float progress) {
  if (screenLoading != nullptr) screenLoading->UpdateProgress(progress);
}

// Each await finishes before the next begins, and an exception leaves everything after it
// unstarted. The log marks are compared in order by the boot test, including neighbours with
// nothing between them, so moving a step means updating that test.
engine::Task<void> Boot::InitManagers() {
  co_await AwaitInit<ZIDeroRor::Save::SaveManager>();
  Bar(0.2f);
  Log("[BOOT] 1");
  co_await InitOnlineServices();
  Log("[BOOT] 2");
  co_await RealTimeUtility::Init();
  Log("[BOOT] 3");
  Bar(0.3f);
  // Must come before the managers awaited below: they live in the scene loaded here, whereas the
  // save manager is already in the first one.
  co_await LoadGame();
  Log("[BOOT] 4");
  Bar(0.4f);
  co_await AwaitInit<ZIDeroRor::AdsManager>();
  Log("[BOOT] 5");
  Log("[BOOT] 6");
  Bar(0.5f);
  co_await AwaitInit<AnalyticsManager>();
  // Uses the analytics instance directly, so it cannot move above the await before it.
  OnLoadingStart_TrackData();
  Bar(0.6f);
  // Unlike a failed AwaitInit, a feature that fails in one of these steps is logged and left off,
  // and the chain goes on.
  co_await StartFeatures(Features::BootStep::AfterAnalytics);
  Log("[BOOT] 7");
  co_await AwaitInit<ZIDeroRor::AudioManager>();
  Log("[BOOT] 8");
  co_await AwaitInit<VFX::VFXManager>();
  Log("[BOOT] 9");
  co_await AwaitInit<UserDataManager>();
  co_await StartFeatures(Features::BootStep::AfterPlayerRecord);
  Log("[BOOT] 10");
  Bar(0.7f);
  co_await StartFeatures(Features::BootStep::AfterBoot10);
  Log("[BOOT] 11");
  Log("[BOOT] 12");
  co_await AwaitInit<ZIDeroRor::QDHapticsManager>();
  Log("[BOOT] 13");
  Bar(0.8f);
  co_await StartFeatures(Features::BootStep::AfterBoot13);
  Log("[BOOT] 14");
  // One second of game time between the shop and the features of the next step; the boot test
  // measures this gap.
  co_await engine::Delay(1000);
  co_await StartFeatures(Features::BootStep::AfterShop);
  Log("[BOOT] 15");
  co_await AwaitInit<Features::Events::EventController>();
  Log("[BOOT] 16");
  co_await AwaitInit<EventFlow::EventFlowManager>();
  Log("[BOOT] 17");
  Log("[BOOT] 18");
  UI::Header::GameHeaderBuilder::Init();
  Log("[BOOT] 19");
  co_await AwaitInit<UI::Header::GameHeaderController>();
  Log("[BOOT] 20");
  co_await AwaitInit<UI::Header::GameHeaderView>();
  Log("[BOOT] 21");
  co_await StartFeatures(Features::BootStep::AfterHeader);
  Log("[BOOT] 22");
  Log("[BOOT] 23");
  Bar(0.9f);
  co_await AwaitInit<Gameplay::GameManager>();
  Log("[BOOT] 24");
  co_await AwaitInit<ZIDeroRor::UI::BaseUIManager>();
  Log("[BOOT] 25");
  // The player record and the UI manager have both been awaited by now. On level 1 the home
  // screens are hidden because the open-app step goes straight into the level.
  if (UserDataManager::Instance()->CurrentLevel() == 1) ZIDeroRor::UI::BaseUIManager::Instance()->HideAllScrollScreens();
  co_await AwaitInit<Particles::VelmoraParticleSystem>();
  co_await AwaitInit<::Velmora::Tutorials::TutorialSystem>();
  Log("[BOOT] 26");
  co_await AwaitInit<ZIDeroRor::NativeRating::NativeRating>();
  Bar(1.0f);
  co_await engine::Delay(200);
  using ZIDeroRor::VersionControl::VersionControlConfig;
  const std::optional<VersionControlConfig> installed = VersionControlConfig::Load(kVersionControlConfig);
  // Ends the chain, so the boot counts as not completed although the managers awaited above have
  // started.
  if (!installed) throw std::runtime_error(std::string("The version configuration did not load: ") + kVersionControlConfig);
  ZIDeroRor::VersionControl::VersionControl versionControl(*installed);
  co_await versionControl.Init();
}

engine::Task<void> Boot::InitOnlineServices() {
  OnlineServicesInitializer initializer;
  co_await initializer.Init();
  co_await engine::Yield();
}

engine::Task<void> Boot::LoadGame() {
  // Additive loading keeps the first scene, and with it the loading screen, while the new one
  // comes in. The active scene changes later, in OpenApp.
  asyncLoad = engine::SceneManager::LoadSceneAsync(kGamePlayScene, engine::LoadSceneMode::Additive);
  co_await asyncLoad;
}

void Boot::OnLoadingStart_TrackData() { AnalyticsManager::Instance()->Try_KW_Track_Funnel(FunnelName::fn_loading_start); }

void Boot::OnLoadingEnd_TrackData() {
  AnalyticsManager* analytics = AnalyticsManager::Instance();
  analytics->Try_KW_Track_Funnel(FunnelName::fn_loading_end);
  analytics->SetAllUserProperties();
  QDRemoteConfig* remote = QDRemoteConfig::Instance();
  // If the remote configuration is ready, its handles are released at once; otherwise the release
  // waits for the fetch to complete.
  if (remote != nullptr && remote->IsInitialized) {
    OnCompleteFetchData_ReleaseResources();
    return;
  }
  QDRemoteConfig::OnCompleteFetchData.Add(Listener(this, &Boot::OnCompleteFetchData_ReleaseResources));
  releaseHooked_ = true;
}

void Boot::OnCompleteFetchData_ReleaseResources() {
  // Taken off first, so that a later fetch does not release the handles a second time.
  QDRemoteConfig::OnCompleteFetchData.Remove(Listener(this, &Boot::OnCompleteFetchData_ReleaseResources));
  releaseHooked_ = false;
  if (QDRemoteConfig* remote = QDRemoteConfig::Instance()) remote->ReleaseAllHandles();
}

void Boot::InitiateOpenAppFlow() { OpenApp().Forget(); }

engine::Task<void> Boot::OpenApp() {
  // One run per start: without this, showing and hiding the loading screen again would open the
  // app again.
  if (screenLoading != nullptr) screenLoading->OnLoadingComplete.Remove(Listener(this, &Boot::InitiateOpenAppFlow));
  openAppHooked_ = false;
  // After a failure before the scene was loaded there is nothing to activate, and the first scene
  // stays active.
  if (engine::Scene* gamePlay = engine::SceneManager::GetSceneByName(kGamePlayScene))
    engine::SceneManager::SetActiveScene(gamePlay);
  UserDataManager* user = Started<UserDataManager>();
  // Level and session both come from the player record, so nothing below can be decided without
  // it. The step still reports itself done, so that whoever waits for it does not wait for ever.
  if (user == nullptr) {
    engine::Log::Error("[BOOT] the game cannot open: the player record did not load");
    openAppDone_ = true;
    co_return;
  }
  if (user->CurrentLevel() == 1) {
    if (Gameplay::GameManager* game = Started<Gameplay::GameManager>()) {
      // Not awaited: the level plays on while this step finishes. The flow in the other branch is
      // awaited, so its popups are over before the ad.
      game->PlayGame().Forget();
    } else {
      engine::Log::Error("[BOOT] level 1 not started: the level run did not start");
    }
    if (AnalyticsManager* analytics = Started<AnalyticsManager>()) analytics->Try_KW_Track_Funnel(FunnelName::fn_tut_start);
  } else if (EventFlow::EventFlowManager* flows = Started<EventFlow::EventFlowManager>();
             flows != nullptr && flows->OpenAppFlow() != nullptr) {
    co_await flows->OpenAppFlow()->ExecuteFlow();
  } else {
    engine::Log::Error("[BOOT] the open-app flow did not run: the event flows did not start");
  }
  // Session 1 shows no ad, session 2 is the first that does.
  if (user->Session() > 1)
    if (ZIDeroRor::AdsManager* ads = Started<ZIDeroRor::AdsManager>()) ads->ShowOpenAds();
  openAppDone_ = true;
}

}  // namespace Velmora::App
