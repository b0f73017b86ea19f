#pragma once
// Boot: the one component of the first scene, where the app enters the game.
// Two chains start when the engine brings it up, neither waiting for the
// other. The creation chain (on creation) sets the provisional frame rate,
// keeps Boot across scene loads, awaits the analytics dependency check and
// the two remote-configuration managers, turns multi-touch off and applies
// the screen settings. The first-frame chain (on its first frame) shows the
// loading screen and awaits every manager's Init in one fixed order, marking
// the steps "[BOOT] 1" … "[BOOT] 26" in the log and moving the bar from 0.2
// to 1.0; only the leaderboard's failure is logged and passed over, any other
// failure ends the chain, and either way the loading screen hides. When it
// starts to hide, "GamePlay" becomes the active scene and the open-app step
// runs once: level 1 starts at once, otherwise the open-app flow runs, and
// from the second session on an app-open ad follows. That step calls only
// managers that finished their start: after a failed start it logs what it
// skipped instead of driving a half-started game.
// Boot references the loading screen (authored, in the first scene); the
// managers are singletons of the loaded scenes.

#include <string>

#include "engine/core/component.hpp"
#include "engine/tasks/task.hpp"
#include "game/app/screen_loading.hpp"
#include "game/app/screen_settings.hpp"

namespace Velmora::App {

class Boot : public engine::Component {
 public:
  static constexpr const char* kGamePlayScene = "GamePlay";

  ScreenSettings screenSettings;
  ScreenLoading* screenLoading = nullptr;

  engine::Task<void> InitOnlineServices();
  engine::Task<void> LoadGame();
  void OnLoadingStart_TrackData();
  void OnLoadingEnd_TrackData();
  void OnCompleteFetchData_ReleaseResources();
  void InitiateOpenAppFlow();

  // The first-frame chain has run to its end (or stopped at a failure).
  bool IsBootFinished() const { return bootFinished_; }
  // It reached the end without a failure.
  bool IsBootCompleted() const { return bootCompleted_; }
  // The open-app step has run to its end.
  bool IsOpenAppDone() const { return openAppDone_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Task<void> CreationChain();
  engine::Task<void> FirstFrameChain();
  engine::Task<void> InitManagers();
  engine::Task<void> OpenApp();
  void Bar(float progress);

  engine::Task<void> asyncLoad;
  bool bootFinished_ = false;
  bool bootCompleted_ = false;
  bool openAppDone_ = false;
  bool openAppHooked_ = false;
  bool releaseHooked_ = false;
};

}  // namespace Velmora::App
