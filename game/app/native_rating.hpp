#pragma once
// NativeRating: the rating prompt. In a run that starts below level 15 it
// shows PopupRating right after the player wins the configured rating level
// (the win is heard before the level advances), once per run. A high rating
// asks the platform's review service for its sheet, again on each high
// rating until one review flow has gone through without error; that is
// remembered in the preference "InAppReview" for good. The review info is
// asked for ahead of time and serves one launch.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/in_app_review.hpp"
#include "engine/tasks/task.hpp"
#include "game/level/gameplay_config.hpp"
#include "kit/core/singleton_component.hpp"

namespace ZIDeroRor::NativeRating {

class NativeRating : public SingletonComponent<NativeRating> {
 public:
  static constexpr std::string_view IN_APP_REVIEW = "InAppReview";
  // Runs from this level on never offer the prompt.
  static constexpr int kLastPromptLevel = 15;
  static constexpr int kLookupTimeoutSeconds = 30;

  // Authored: gives levelShowRating.
  std::shared_ptr<const Velmora::Gameplay::GamePlayConfig> GamePlayConfig =
      std::make_shared<Velmora::Gameplay::GamePlayConfig>();

  void RegisterEvents();
  void WinHandler_OnWin();
  void ShowPopupRating();
  // Launches the review sheet unless a review has already gone through.
  void Request();
  static bool Showed();

  engine::Task<void> InitReviewAOS(bool force = false);
  engine::Task<void> LaunchReview();

  // The store addresses are settings over the application id: the store's
  // app-details link ("store_app_link"), its web page ("store_web_page") and
  // the other platform's store lookup ("store_lookup_url").
  // Opens the store's app-details link; the callback is not used.
  void RateMyApp(std::function<void(bool)> OnCallResult = {});
  // Opens the store's web page of the application.
  void DirectlyOpen();
  // Looks the application up in the other platform's store for its id and
  // page there; a connection or protocol error is tried again after 2, 4,
  // 8 ... 64 seconds of game time, until maxAttempt have failed. Does
  // nothing once the id is known.
  engine::Task<void> GetIOSTrackId();

  std::string IOSTrackId;
  std::string IOSTrackViewUrl;
  int retryAttempt = 0;
  int maxAttempt = 6;

  const std::optional<engine::platform::ReviewInfo>& PlayReviewInfo() const { return playReviewInfo_; }

 protected:
  engine::Task<void> OnInited() override;
  void OnDestroy() override;

 private:
  void UnregisterEvents();
  // Fills the ids from the lookup's answer (empty where absent).
  void ReadTrack(const std::string& body);

  std::unique_ptr<engine::platform::ReviewManager> reviewManager_;
  std::optional<engine::platform::ReviewInfo> playReviewInfo_;
  engine::Task<void> reviewInfoRequest_;
  bool registered_ = false;
};

}  // namespace ZIDeroRor::NativeRating
