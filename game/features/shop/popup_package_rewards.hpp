#pragma once
// PopupPackageRewards: the popup that lists the rewards of a taken package,
// shown by the shop's grant path. It opens only when the item catalogue knows
// one of the rewards; it then reveals one item view after another (each
// growing in, laid out in a row) and then its confetti, and its close button
// hides it, whereupon the header's coins count up by the package's coins. Its views are its own; the catalogue and
// the parents are its template's.

#include <any>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/template.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/tasks/task.hpp"
#include "kit/data/item.hpp"
#include "kit/data/item_so.hpp"
#include "kit/ui/base_popup.hpp"
#include "kit/ui/item_ui.hpp"

namespace Velmora::Features::Shop {

struct PopupPackageRewardsData {
  std::vector<ZIDeroRor::Data::Item> Rewards;
};

class PopupPackageRewards : public ZIDeroRor::UI::BasePopup {
 public:
  // Authored.
  const ZIDeroRor::Data::ItemSO* itemSO = nullptr;
  engine::Template<ZIDeroRor::UI::ItemUI> itemTemplate;
  engine::GameObject* itemsRewardParent = nullptr;
  // Lays the item views out in a row, switched on only while the popup shows.
  engine::LayoutGroup* layoutGroup = nullptr;
  // Played once every item has grown in.
  std::vector<engine::ParticleSystem*> confettiEffects;
  float initialDelay = 0.2f;
  float delayBetweenItems = 0.15f;

  // The grant path's popup: shows the rewards and ends when the popup has
  // hidden; at once when it does not open.
  static engine::Task<void> ShowAndWait(std::vector<ZIDeroRor::Data::Item> rewards);

  void Show(std::any data) override;
  void Hide() override;
  void OnClickCloseButton();

  int AmountCoinRewards() const { return amountCoinRewards; }

 private:
  // The rewards the catalogue can show.
  std::size_t KnownRewards(const std::vector<ZIDeroRor::Data::Item>& rewards) const;
  engine::Task<void> Reveal();
  void ClearItems();

  PopupPackageRewardsData data_;
  std::vector<engine::Handle<ZIDeroRor::UI::ItemUI>> items;
  int amountCoinRewards = 0;
  int reveals_ = 0;
};

}  // namespace Velmora::Features::Shop
