#pragma once
// PopupOpenChest: a milestone's chest opening on rewards already granted. The
// chest shows its pictures, the rewards are laid out one frame each, and only
// once the grid has placed every cell do they fly out of the chest to it.
// For the first StartBlocKUiDuration seconds the close takes no tap and the
// hint to continue is hidden. It grants nothing.
// Template children: those of PopupOpenGiftReward, ChestOpen, ChestClosed,
// Continue.

#include <any>
#include <string>

#include "engine/ui/graphics.hpp"
#include "game/ui/popup_open_gift_reward.hpp"

namespace Velmora::Features::GoodDelivery {

struct PopupOpenChestData {
  std::vector<ZIDeroRor::Data::Item> Rewards;
  std::string ChestClosedSprite;  // empty: the picture stays
  std::string ChestOpenedSprite;
  float StartBlocKUiDuration = 0;
};

class PopupOpenChest : public UI::PopupOpenGiftReward {
 public:
  engine::Image* chestOpenImage = nullptr;
  engine::Image* chestClosedImage = nullptr;
  engine::GameObject* txtContinue = nullptr;

  // `data` is a PopupOpenChestData.
  void Show(std::any data) override;
  void CloseButton() override;
  bool IsLocked() const { return startBlocKUiDuration_ != 0; }

 private:
  engine::Task<void> Open(std::vector<ZIDeroRor::Data::Item> rewards, int showing);
  engine::Task<void> Unlock(int showing);

  float startBlocKUiDuration_ = 0;
  int showing_ = 0;
};

}  // namespace Velmora::Features::GoodDelivery
