#pragma once
// What an advertisement request says about itself (used only for analytics),
// and what the mediation SDK reports of one impression or failure.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/json/enum_names.hpp"

namespace ZIDeroRor {

enum class AdsFormat : std::int32_t { interstitial_ad = 0, rewarded_ad = 1, banner_ad = 2 };
VELMORA_ENUM_BY_NAME(AdsFormat, interstitial_ad, rewarded_ad, banner_ad)

enum class AdsReason : std::int32_t {
  continue_game = 0, level_win = 1, level_lose = 2, level_quit = 3, sort_cup = 4, undo = 5, add_slot = 6,
  refill_heart = 7, daily_reward = 8, win_x2_reward = 9, lucky_spin = 10, leave_game = 11, idle = 12,
  profile_reward = 13,
};
VELMORA_ENUM_BY_NAME(AdsReason, continue_game, level_win, level_lose, level_quit, sort_cup, undo, add_slot,
                     refill_heart, daily_reward, win_x2_reward, lucky_spin, leave_game, idle, profile_reward)

enum class AdsStatus : std::int32_t {
  ads_start = 0, ads_success = 1, ads_fail = 2, ads_kill_app = 3, ads_not_loaded = 4, ads_not_initialized = 5,
  ads_load_no_internet = 6, ads_view = 7,
};
VELMORA_ENUM_BY_NAME(AdsStatus, ads_start, ads_success, ads_fail, ads_kill_app, ads_not_loaded, ads_not_initialized,
                     ads_load_no_internet, ads_view)

struct AdRequest {
  std::string ScreenName;
  AdsFormat Format = AdsFormat::rewarded_ad;
  ZIDeroRor::AdsReason AdsReason = AdsReason::add_slot;

  AdRequest(std::string screenName, AdsFormat adsFormat, ZIDeroRor::AdsReason reason)
      : ScreenName(std::move(screenName)), Format(adsFormat), AdsReason(reason) {}
};

// The mediation SDK's report of one paid impression.
struct AdInfo {
  std::string AdUnitIdentifier;
  std::string AdFormat;  // the SDK's own format text, may be empty
  std::string NetworkName;
  std::string NetworkPlacement;
  std::string Placement;
  double Revenue = 0;
  std::string RevenuePrecision;
};

// The mediation SDK's error codes, sent by name.
enum class ErrorCode : std::int32_t {
  Unspecified = -1, NoFill = 204, AdLoadFailed = -5001, AdDisplayFailed = -4205, NetworkError = -1000,
  NetworkTimeout = -1001, NoNetwork = -1009, FullscreenAdAlreadyShowing = -23, FullscreenAdNotReady = -24,
};
VELMORA_ENUM_BY_NAME(ErrorCode, Unspecified, NoFill, AdLoadFailed, AdDisplayFailed, NetworkError, NetworkTimeout,
                     NoNetwork, FullscreenAdAlreadyShowing, FullscreenAdNotReady)

struct ErrorInfo {
  ErrorCode Code = ErrorCode::Unspecified;
  std::string Message;
};

}  // namespace ZIDeroRor
