/*
 * Gives the app a single Feature object that ties the daily quests' remote key to their shipped
 * configuration, so a remote value can overwrite it.
 */
#include "game/features/daily_quest/daily_quest_feature.hpp"

#include "game/features/daily_quest/daily_quest_config.hpp"
#include "kit/data/const.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "kit/services/remote_config_key.hpp"

namespace Velmora::Features::DailyQuest {

namespace {

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "DailyQuest"; }
  void RegisterRemoteTargets(QDRemoteConfig& loader) override {
    loader.SetShippedTargetByKey<DailyQuestConfig>(RemoteConfigKey::daily_quest_config,
                                                   ZIDeroRor::Data::CONST::DAILY_QUEST_CONFIG_PATH);
  }
};

}  // namespace

Feature& DailyQuestFeature() {
  // Created on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::DailyQuest
