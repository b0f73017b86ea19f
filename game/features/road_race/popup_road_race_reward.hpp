#pragma once
// PopupRoadRaceReward: a won race: the player's card, the other winners'
// cards in a scroll view and the coins of the player's share (already paid by
// the race popup), over a sparkling, glowing chest. Claim closes it and the
// race popup under it, and the race leaves home.
// Template children: PlayerCard, Winners (WinnerCard1 …), Share ("You are
// sharing the reward with N other winners", shown with other winners),
// RewardAmount, Chest, ChestSparkle, Glow, ClaimButton.

#include <any>
#include <string_view>
#include <vector>

#include "engine/fx/particle_system.hpp"
#include "engine/ui/animation.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/features/road_race/player_card_progress_animation.hpp"
#include "game/ui/popup_view_model_base.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::Features::RoadRace {

class PopupRoadRaceReward : public ZIDeroRor::UI::SimpleMVVM::PopupViewModelBase {
 public:
  static constexpr std::string_view TxtRewardPattern = "You are sharing the reward with {0} other winners";
  // A won race was shown (the profile counts it).
  static inline MulticastEvent<> OnRaceWonShown;

  std::vector<UIPlayerCard*> anotherPlayerCards;
  engine::Button* claimButton = nullptr;
  UIPlayerCard* mainPlayerCard = nullptr;
  engine::ScrollRect* scrollRect = nullptr;
  engine::Text* txtReward = nullptr;
  engine::Text* txtRewardAmount = nullptr;
  engine::ParticleSystem* uiSparkleChest = nullptr;
  engine::ParticleSystem* uiGlowParticle = nullptr;
  engine::Animator* chestAnimator = nullptr;

  void Show(std::any data) override;
  void OnClickClaim();
  // The player's card, and one card per other winner while cards last.
  void SetPlayerCard(const std::vector<RoadRaceEventUserData>& anotherRewardPlayers, const RoadRaceEventUserData& mainPlayer);
  void SetAmountCoin(int amount);
  void SetPlaySparkle(bool isPlay);

 protected:
  void OnExecuteClosePopupCommand() override { OnClickClaim(); }
};

}  // namespace Velmora::Features::RoadRace
