#pragma once
// MasterPassManager: the season pass as far as the popups and the event
// flows ask whether a season runs or has ended with its final rewards still
// to show. Its track, rewards and saved record's loading come with the
// season-pass feature.

#include <cstdint>

#include "kit/core/singleton_component.hpp"

namespace Velmora::Features::MasterPass {

enum class Status : std::int32_t { None = 0, Ongoing = 1, Ended = 2 };

// The saved season record, as far as it is read here.
struct UserMasterPass {
  // Set when the season enters its end phase, cleared when a new one starts.
  bool ShouldShowFinalRewards = false;
};

class MasterPassManager : public SingletonComponent<MasterPassManager> {
 public:
  Status eventState = Status::None;
  UserMasterPass userData;

  Status GetEventState() const { return eventState; }
  bool IsEventOngoing() const { return eventState == Status::Ongoing; }
};

}  // namespace Velmora::Features::MasterPass
