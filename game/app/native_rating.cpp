/*
 * Prompts the player for a rating after a won level, runs the platform's review flow, and opens or
 * looks up the application's store pages. Starting up asks for a review info and hooks the win
 * event; a win on the configured level unhooks it and opens the popup. Request goes through
 * LaunchReview, which spends the stored info and records success in a preference that stops later
 * requests. The store lookup runs apart from this and fills the two track texts through ReadTrack.
 */
#include "game/app/native_rating.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/io/settings.hpp"
#include "engine/json/value.hpp"
#include "engine/net/web_request.hpp"
#include "engine/platform/store_page.hpp"
#include "engine/time/application.hpp"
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

// 0 without a player record; that is below kLastPromptLevel, so RegisterEvents can still hook the
// win.
int CurrentLevel() { return UserDataManager::HasInstance() ? UserDataManager::Instance()->CurrentLevel() : 0; }

// A store address: the setting's prefix, else the platform's, then the
// application id.
std::string StoreAddress(std::string_view setting, std::string fallback) {
  return engine::Settings::TextOr(setting, std::move(fallback)) + engine::Application::identifier;
}

void OpenStore(std::string_view setting, std::string fallback) {
  engine::platform::StorePage::OpenURL(StoreAddress(setting, std::move(fallback)));
}

// A member of the lookup's answer as text (a number in its JSON form);
// empty where absent.
std::string TextAt(const engine::json::Json& object, const char* name) {
  if (!object.is_object() || !object.contains(name)) return "";
  const engine::json::Json& value = object[name];
  // Text is returned bare, since dump would keep its quotes; the number 7 becomes the text 7.
  if (value.is_string()) return value.get<std::string>();
  return value.is_null() ? "" : value.dump();
}

}  // namespace

engine::Task<void> NativeRating::OnInited() {
  reviewManager_ = std::make_unique<engine::platform::ReviewManager>();
  // The manager must exist before this call. The task is kept and not awaited, so start-up does
  // not wait for the review service.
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

// Reached from both the win handler and OnDestroy; the flag makes the second call do nothing.
void NativeRating::UnregisterEvents() {
  if (!registered_) return;
  registered_ = false;
  if (GameManager::HasInstance()) GameManager::Instance()->OnWinLevel.Remove(Listener(this, &NativeRating::WinHandler_OnWin));
}

void NativeRating::WinHandler_OnWin() {
  if (CurrentLevel() != GamePlayConfig->levelShowRating) return;
  // Unhooked before the popup opens, so another win on this level in the same run shows nothing.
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
  // Empty after a failed request, or when an earlier launch has used the info up.
  if (!playReviewInfo_) {
    reviewInfoRequest_ = InitReviewAOS();
    co_await reviewInfoRequest_;
  }
  const engine::platform::ReviewResult result = co_await reviewManager_->LaunchReviewFlow(playReviewInfo_);
  // Dropped whatever the result, so a launch after a failure asks for a new info first.
  playReviewInfo_.reset();
  if (!result.ok) {
    engine::Log::Warning("[NativeRating] The review flow failed: " + result.error);
    co_return;
  }
  PrefsExtension::SetBool(IN_APP_REVIEW, true);
}

void NativeRating::RateMyApp(std::function<void(bool)>) { OpenStore("store_app_link", "market://details?id="); }

void NativeRating::DirectlyOpen() {
  OpenStore("store_web_page", "https://play.google.com/store/apps/details?id=");
}

engine::Task<void> NativeRating::GetIOSTrackId() {
  while (IOSTrackId.empty() && retryAttempt < maxAttempt) {
    const std::string url = StoreAddress("store_lookup_url", "https://itunes.apple.com/lookup?bundleId=");
    if (!engine::WebRequest::IsSecureOrLoopback(url)) {
      engine::Log::Error("[NativeRating] The store lookup address is not https");
      co_return;
    }
    const engine::WebResponse answer = co_await engine::WebRequest::Get(url).SetTimeout(kLookupTimeoutSeconds).Send();
    if (answer.result != engine::WebResult::ConnectionError && answer.result != engine::WebResult::ProtocolError) {
      ReadTrack(answer.text);
      co_return;
    }
    // Counted before the wait, so the first failure waits 1000 * 2^1 = 2000 ms. The last failure
    // waits too: with maxAttempt 3 the task ends after 2 + 4 + 8 seconds. The count is a field
    // that is not reset here, so failures add up over calls.
    ++retryAttempt;
    co_await engine::Delay(1000.0 * std::pow(2.0, std::min(maxAttempt, retryAttempt)));
  }
}

void NativeRating::ReadTrack(const std::string& body) {
  engine::json::Json json;
  try {
    json = engine::json::Parse(body);
  } catch (const engine::json::JsonError&) {
    // json stays null here, so the checks below fail and both texts become empty.
    engine::Log::Error("[NativeRating] The store lookup's answer is not JSON");
  }
  const engine::json::Json* first = nullptr;
  if (json.is_object() && json.contains("results") && json["results"].is_array() && !json["results"].empty())
    first = &json["results"][0];
  IOSTrackId = first != nullptr ? TextAt(*first, "trackId") : "";
  IOSTrackViewUrl = first != nullptr ? TextAt(*first, "trackViewUrl") : "";
}

}  // namespace ZIDeroRor::NativeRating
