#pragma once
// NativeRating: the rating prompt. In a run that starts below level 15 it
// shows PopupRating right after the player wins the configured rating level
// (the win is heard before the level advances), once per run. A high rating
// asks the platform's review service for its sheet, again on each high
// rating until one review flow has gone through without error; that is
// remembered in the preference "InAppReview" for good. The review info is
// asked for ahead of time and serves one launch.

#include <memory>
#include <optional>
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

  const std::optional<engine::platform::ReviewInfo>& PlayReviewInfo() const { return playReviewInfo_; }

 protected:
  engine::Task<void> OnInited() override;
  void OnDestroy() override;

 private:
  void UnregisterEvents();

  std::unique_ptr<engine::platform::ReviewManager> reviewManager_;
  std::optional<engine::platform::ReviewInfo> playReviewInfo_;
  engine::Task<void> reviewInfoRequest_;
  bool registered_ = false;
};

}  // namespace ZIDeroRor::NativeRating
