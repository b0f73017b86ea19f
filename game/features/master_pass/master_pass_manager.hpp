#pragma once
// MasterPassManager: the season pass as far as the popups and the event
// flows ask whether a season runs or has ended with its final rewards still
// to show. Its track, rewards and saved record's loading come with the
// season-pass feature.

#include <cstdint>
#include <memory>

#include "game/features/master_pass/master_pass_config.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/const.hpp"
#include "kit/data/shipped_config.hpp"

namespace Velmora::Features::MasterPass {

enum class Status : std::int32_t { None = 0, Ongoing = 1, Ended = 2 };

// The saved season record, as far as it is read here.
struct UserMasterPass {
  // Set when the season enters its end phase, cleared when a new one starts.
  bool ShouldShowFinalRewards = false;
};

class MasterPassManager : public SingletonComponent<MasterPassManager> {
 public:
  // The shipped configuration (by key "MasterPassConfig"), the instance the
  // remote values overwrite; holding it keeps them past start-up.
  std::shared_ptr<MasterPassConfig> config =
      ShippedConfigByKey<MasterPassConfig>(ZIDeroRor::Data::CONST::MASTER_PASS_CONFIG_PATH);
  Status eventState = Status::None;
  UserMasterPass userData;

  Status GetEventState() const { return eventState; }
  bool IsEventOngoing() const { return eventState == Status::Ongoing; }
};

}  // namespace Velmora::Features::MasterPass
