#pragma once
// SyncUserData: the cloud copy of the player's data the leaderboard server
// keeps: the profile record and the player record, each as JSON text (null
// in the start-up fetch's request, which sends an empty copy).

#include <optional>
#include <string>

#include "engine/json/fields.hpp"

namespace Velmora::Features::GlobalLeaderBoard {

struct SyncUserData {
  std::optional<std::string> userProfile;
  std::optional<std::string> userData;
};
VELMORA_FIELDS(SyncUserData, userProfile, userData)

}  // namespace Velmora::Features::GlobalLeaderBoard
