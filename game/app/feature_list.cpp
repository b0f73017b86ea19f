/*
 * Holds the one ordered list of features and runs the app's walks over it. CreateFeatureManagers
 * clears the set of failed features and must come before StartFeatures, which starts the features
 * of one boot step and adds those that throw to that set. The other walks consult the set through
 * IsFeatureOn, so a feature that failed to start takes no part in flows, level exits or level
 * starts. ConnectFeatures stands apart and links feature events to the profile's statistics.
 */
#include "game/app/feature_list.hpp"

#include <exception>
#include <set>
#include <string>

#include "engine/core/log.hpp"

#include "game/features/chapters/chapters_feature.hpp"
#include "game/features/collection/collection_feature.hpp"
#include "game/features/daily_reward/daily_reward_feature.hpp"
#include "game/features/good_delivery/good_delivery_feature.hpp"
#include "game/features/hearts/hearts_feature.hpp"
#include "game/features/leaderboard/leaderboard_feature.hpp"
#include "game/features/leagues/leagues_feature.hpp"
#include "game/features/lucky_spin/lucky_spin_feature.hpp"
#include "game/features/master_pass/master_pass_feature.hpp"
#include "game/features/offers/offers_feature.hpp"
#include "game/features/piggy_bank/piggy_bank_feature.hpp"
#include "game/features/piggy_bank/piggy_bank_manager.hpp"
#include "game/features/profile/profile_feature.hpp"
#include "game/features/profile/profile_manager.hpp"
#include "game/features/road_race/popup_road_race_reward.hpp"
#include "game/features/road_race/road_race_feature.hpp"
#include "game/features/shop/shop_feature.hpp"

namespace Velmora::App {

// The order is the order of every walk: start-up within a step, the win's
// progress (piggy bank, road race, good delivery), the lose-progress row
// (road race, good delivery, league, season pass).
const std::vector<Features::Feature*>& FeatureList() {
  // Built at the first call, not at program start, so the feature accessors run only when the list
  // is first needed. The pointers do not own the features.
  static const std::vector<Features::Feature*> features = {
      &Features::Chapters::ChaptersFeature(),
      &Features::Profile::ProfileFeature(),
      &Features::GlobalLeaderBoard::LeaderBoardFeature(),
      &Features::Hearts::HeartsFeature(),
      &Features::Offers::OffersFeature(),
      &Features::DailyReward::DailyRewardFeature(),
      &Features::LuckySpin::LuckySpinFeature(),
      &Features::PiggyBank::PiggyBankFeature(),
      &Features::RoadRace::RoadRaceFeature(),
      &Features::GoodDelivery::GoodDeliveryFeature(),
      &Features::Collection::CollectionFeature(),
      &Features::Leagues::LeaguesFeature(),
      &Features::MasterPass::MasterPassFeature(),
      &Features::Shop::ShopFeature(),
  };
  return features;
}

namespace {
// The features whose start threw in this build of "GamePlay".
std::set<const Features::Feature*>& LeftOff() {
  static std::set<const Features::Feature*> features;
  return features;
}
}  // namespace

// Only failures are recorded, so absence from the set means on.
bool IsFeatureOn(const Features::Feature& feature) { return !LeftOff().contains(&feature); }

void CreateFeatureManagers(Features::FeatureSetup& setup) {
  // The features outlive a build of the scene, so a failure recorded in the previous build would
  // keep its feature off in this one.
  LeftOff().clear();
  for (Features::Feature* feature : FeatureList()) feature->CreateManagers(setup);
}

Features::Feature* FlowEntryOwner(Features::FlowMoment moment, EventFlow::EventFlowType type) {
  // The first feature that claims the type settles the answer, even when it is off. If the road
  // race owns an entry but failed to start, the result is null and no later feature is asked.
  // IsFeatureOn is tested first, so IsActiveForPlayer is not called on a feature whose start
  // failed.
  for (Features::Feature* feature : FeatureList())
    if (feature->OwnsFlowEntry(moment, type))
      return IsFeatureOn(*feature) && feature->IsActiveForPlayer() ? feature : nullptr;
  return nullptr;
}

void PayForLevelExit() {
  for (Features::Feature* feature : FeatureList())
    if (IsFeatureOn(*feature)) feature->PayForLevelExit();
}

Features::Feature* LevelStartRefuser() {
  // A feature that is off is not asked, so it cannot block a level start.
  for (Features::Feature* feature : FeatureList())
    if (IsFeatureOn(*feature) && !feature->CanStartLevel()) return feature;
  return nullptr;
}

void ConnectFeatures() {
  // The static's initializer runs once, so calling this again adds no second handler; otherwise
  // one opened piggy bank would count as 2.
  static const bool connected = [] {
    Features::PiggyBank::PiggyBankManager::OnPiggyBankOpened.Add(std::function<void()>([] {
      using Features::Profile::ProfileManager;
      // The handlers stay connected for the whole program and may fire while no profile manager
      // exists; the event then goes uncounted.
      if (!ProfileManager::HasInstance()) return;
      ProfileManager::Instance()->AddStatValue(Features::Profile::StatsEnum::PiggyBank, 1);
      ProfileManager::Instance()->Save();
    }));
    Features::RoadRace::PopupRoadRaceReward::OnRaceWonShown.Add(std::function<void()>([] {
      using Features::Profile::ProfileManager;
      if (!ProfileManager::HasInstance()) return;
      ProfileManager::Instance()->AddStatValue(Features::Profile::StatsEnum::WinRace, 1);
      ProfileManager::Instance()->Save();
    }));
    return true;
  }();
  (void)connected;
}

// One feature's failure costs that feature, never the boot.
engine::Task<void> StartFeatures(Features::BootStep step) {
  for (Features::Feature* feature : FeatureList()) {
    // Each call walks the whole list but starts only the features of its step, one after another:
    // the next waits until the previous has finished or failed.
    if (feature->StartStep() != step) continue;
    std::exception_ptr failure;
    try {
      co_await feature->Start();
    } catch (...) {
      // Kept for use after the handler; null means the start succeeded.
      failure = std::current_exception();
    }
    if (!failure) continue;
    LeftOff().insert(feature);
    std::string why = "unknown error";
    try {
      // Rethrown to get at the message; anything not derived from std::exception keeps "unknown
      // error".
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      why = error.what();
    } catch (...) {
    }
    engine::Log::Error("[Features] " + std::string(feature->Name()) + " did not start and is off for this run: " + why);
  }
}

}  // namespace Velmora::App
