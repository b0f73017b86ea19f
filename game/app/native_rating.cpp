#include "game/app/native_rating.hpp"

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "game/app/popup_rating.hpp"
#include "game/gameplay/game_manager.hpp"
#include "kit/core/listener.hpp"
#include "kit/data/prefs_extension.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace ZIDeroRor::NativeRating {

using Velmora::Gameplay::GameManager;
using ZIDeroRor::Data::UserDataManager;

namespace {

int CurrentLevel() { return UserDataManager::HasInstance() ? UserDataManager::Instance()->CurrentLevel() : 0; }

}  // namespace

engine::Task<void> NativeRating::OnInited() {
  reviewManager_ = std::make_unique<engine::platform::ReviewManager>();
  reviewInfoRequest_ = InitReviewAOS();
  RegisterEvents();
  co_await engine::Yield();
}

void NativeRating::OnDestroy() { UnregisterEvents(); }

void NativeRating::RegisterEvents() {
  if (CurrentLevel() >= kLastPromptLevel || registered_ || !GameManager::HasInstance()) return;
  GameManager::Instance()->OnWinLevel.Add(Listener(this, &NativeRating::WinHandler_OnWin));
  registered_ = true;
}

void NativeRating::UnregisterEvents() {
  if (!registered_) return;
  registered_ = false;
  if (GameManager::HasInstance()) GameManager::Instance()->OnWinLevel.Remove(Listener(this, &NativeRating::WinHandler_OnWin));
}

void NativeRating::WinHandler_OnWin() {
  if (CurrentLevel() != GamePlayConfig->levelShowRating) return;
  UnregisterEvents();
  ShowPopupRating();
}

void NativeRating::ShowPopupRating() {
  if (UI::BaseUIManager* ui = UI::BaseUIManager::Existing()) ui->ShowPopup<PopupRating>().Forget();
}

void NativeRating::Request() {
  if (!Showed()) LaunchReview().Forget();
}

bool NativeRating::Showed() { return PrefsExtension::GetBool(IN_APP_REVIEW, false); }

engine::Task<void> NativeRating::InitReviewAOS(bool) {
  const engine::platform::ReviewRequest request = co_await reviewManager_->RequestReviewFlow();
  if (!request.info) {
    engine::Log::Warning("[NativeRating] No review flow: " + request.error);
    co_return;
  }
  playReviewInfo_ = request.info;
}

engine::Task<void> NativeRating::LaunchReview() {
  if (!playReviewInfo_) {
    reviewInfoRequest_ = InitReviewAOS();
    co_await reviewInfoRequest_;
  }
  const engine::platform::ReviewResult result = co_await reviewManager_->LaunchReviewFlow(playReviewInfo_);
  playReviewInfo_.reset();
  if (!result.ok) {
    engine::Log::Warning("[NativeRating] The review flow failed: " + result.error);
    co_return;
  }
  PrefsExtension::SetBool(IN_APP_REVIEW, true);
}

}  // namespace ZIDeroRor::NativeRating
