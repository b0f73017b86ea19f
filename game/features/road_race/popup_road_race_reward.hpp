#pragma once
// PopupRoadRaceReward: a won race: the player's card, the other winners and
// the coins of the player's share (already paid by the race popup). Claim
// closes it and the race popup under it, and the race leaves home.
// Template children: Share ("You are sharing the reward with N other
// winners", shown with other winners), Winners, RewardAmount, ClaimButton.

#include <any>
#include <string_view>

#include "engine/ui/graphics.hpp"
#include "game/ui/popup_view_model_base.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::Features::RoadRace {

class PopupRoadRaceReward : public ZIDeroRor::UI::SimpleMVVM::PopupViewModelBase {
 public:
  static constexpr std::string_view TxtRewardPattern = "You are sharing the reward with {0} other winners";
  // A won race was shown (the profile counts it).
  static inline MulticastEvent<> OnRaceWonShown;

  engine::Text* txtReward = nullptr;
  engine::Text* txtWinners = nullptr;
  engine::Text* txtRewardAmount = nullptr;

  void Show(std::any data) override;
  void OnClickClaim();

 protected:
  void OnExecuteClosePopupCommand() override { OnClickClaim(); }
};

}  // namespace Velmora::Features::RoadRace
