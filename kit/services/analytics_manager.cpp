#include "kit/services/analytics_manager.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/io/prefs.hpp"
#include "kit/core/device_utilities.hpp"
#include "kit/data/prefs_extension.hpp"
#include "kit/data/user_data_manager.hpp"

namespace ZIDeroRor {

void AnalyticsManager::KW_Track_Play_Level_Progression(int progression) {
  trackedProgressions_.push_back(progression);
  engine::Log::Verbose("track_play level_progression " + std::to_string(progression));
}

}  // namespace ZIDeroRor

namespace ZIDeroRor {

namespace {

constexpr const char* kLastFunnelLevel = "fn_level_last";

std::string EarnName(Data::ItemType type) {
  switch (type) {
    case Data::ItemType::Coin: return "coin";
    case Data::ItemType::Shuffle: return "shuffle";
    case Data::ItemType::Magnet: return "magnet";
    case Data::ItemType::ExtraSlot: return "extra_slot";
    case Data::ItemType::RemoveAds: return "remove_ads";
    case Data::ItemType::InfiniteHeart: return "infinite_heart";
    case Data::ItemType::Star: return "star";
    case Data::ItemType::GiftBox: return "gift_box";
    case Data::ItemType::GoodsDeliveryBox: return "goods_delivery_box";
    default: return "none";
  }
}

int CurrentLevel() {
  return Data::UserDataManager::HasInstance() ? Data::UserDataManager::Instance()->CurrentLevel() : 0;
}

}  // namespace

std::string ToString(LevelStatus status) {
  switch (status) {
    case LevelStatus::level_start: return "level_start";
    case LevelStatus::level_win: return "level_win";
    case LevelStatus::level_lose: return "level_lose";
    case LevelStatus::level_retry: return "level_retry";
    case LevelStatus::level_progression: return "level_progression";
  }
  return std::to_string(static_cast<int>(status));
}

std::string ToString(FunnelName funnel) {
  switch (funnel) {
    case FunnelName::fn_level: return "fn_level";
    case FunnelName::fn_tut_end: return "fn_tut_end";
  }
  return std::to_string(static_cast<int>(funnel));
}

std::string ToString(ToolName tool) {
  switch (tool) {
    case ToolName::continue_game: return "continue_game";
    case ToolName::extra_slot: return "extra_slot";
    case ToolName::shuffle: return "shuffle";
    case ToolName::magnet: return "magnet";
  }
  return std::to_string(static_cast<int>(tool));
}

std::string ToString(SpendName spend) {
  switch (spend) {
    case SpendName::watch_ads: return "watch_ads";
    case SpendName::coin: return "coin";
  }
  return std::to_string(static_cast<int>(spend));
}

std::string AnalyticsEvent::Get(const std::string& key) const {
  for (const auto& [name, value] : parameters)
    if (name == key) return value;
  return "";
}

void AnalyticsManager::KW_Track_Play(LevelStatus levelStatus) {
  AnalyticsEvent event{"track_play",
                       {{"screen_name", "ScreenInGame"},
                        {"level", std::to_string(CurrentLevel())},
                        {"level_status", ToString(levelStatus)}}};
  if (Data::UserDataManager::HasInstance())
    for (const Data::Item& item : Data::UserDataManager::Instance()->GetItems())
      event.parameters.emplace_back(EarnName(item.Type), std::to_string(item.Amount));
  Send(std::move(event));
}

void AnalyticsManager::Try_KW_Track_Funnel_Level(int level) {
  if (level <= 1 || level <= engine::Prefs::GetInt(kLastFunnelLevel, 0)) return;
  engine::Prefs::SetInt(kLastFunnelLevel, level);
  Send({ToString(FunnelName::fn_level) + "_" + std::to_string(level), {}});
}

void AnalyticsManager::Try_KW_Track_Funnel(FunnelName funnelName) {
  const std::string name = ToString(funnelName);
  if (PrefsExtension::GetBool(name)) return;
  PrefsExtension::SetBool(name, true);
  Send({name, {}});
}

void AnalyticsManager::KW_Track_Use_Item(ToolName toolName) {
  if (!BuildConfig::FromSettings().isRelease) return;
  Send({"track_use_item",
        {{"screen_name", "ScreenInGame"}, {"level", std::to_string(CurrentLevel())}, {"tool_name", ToString(toolName)}}});
}

void AnalyticsManager::KW_Track_Soft_Currency(std::string screenName, SpendName spendName, int spendValue,
                                              std::string earnName, int earnValue) {
  if (!BuildConfig::FromSettings().isRelease) return;
  Send({"track_soft_currency",
        {{"screen_name", std::move(screenName)},
         {"level", std::to_string(CurrentLevel())},
         {"spend_name", ToString(spendName)},
         {"spend_value", std::to_string(spendValue)},
         {"earn_name", std::move(earnName)},
         {"earn_value", std::to_string(earnValue)}}});
}

void AnalyticsManager::TrackError(std::string errorName) { Send({std::move(errorName), {}}); }

void AnalyticsManager::Send(AnalyticsEvent event) {
  std::string line = "[Analytics] " + event.name;
  for (const auto& [key, value] : event.parameters) line += " " + key + "=" + value;
  engine::Log::Verbose(line);
  events_.push_back(std::move(event));
}

}  // namespace ZIDeroRor
