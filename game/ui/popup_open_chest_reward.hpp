#pragma once
// PopupOpenChestReward: a row of rewards the caller has already granted,
// popping in together with confetti once the show animation has ended, the
// header showing the coins. It grants, saves and flies nothing. A reward the
// item catalogue lacks gets no view; with none known the popup does not open
// and its caller's wait ends at once. Close takes no tap until the show
// animation has ended.
// Template children: Rewards (the row), Confetti, CloseButton.

#include <any>
#include <memory>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/template.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/layout_group.hpp"
#include "game/ui/game_header_settings.hpp"
#include "kit/data/item.hpp"
#include "kit/data/item_so.hpp"
#include "kit/ui/base_popup.hpp"
#include "kit/ui/item_ui.hpp"

namespace Velmora::UI {

struct PopupOpenChestRewardData {
  std::vector<ZIDeroRor::Data::Item> Rewards;
  PopupOpenChestRewardData() = default;
  explicit PopupOpenChestRewardData(std::vector<ZIDeroRor::Data::Item> rewards) : Rewards(std::move(rewards)) {}
};

class PopupOpenChestReward : public ZIDeroRor::UI::BasePopup {
 public:
  // Authored.
  std::shared_ptr<const ZIDeroRor::Data::ItemSO> itemSO;
  engine::Template<ZIDeroRor::UI::ItemUI> itemRewardPf;
  engine::GameObject* itemsRewardParent = nullptr;
  std::vector<engine::ParticleSystem*> uIParticles;
  engine::HorizontalLayoutGroup* layoutGroup = nullptr;
  float delayBetweenItems = 0.15f;

  void Init() override;
  void Show(std::any data) override;
  void Hide() override;
  void OnClickCloseButton();
  void PlayUIParticles();
  const std::vector<engine::Handle<ZIDeroRor::UI::ItemUI>>& Items() const { return items; }

 private:
  bool Knows(const ZIDeroRor::Data::Item& item) const { return itemSO && itemSO->ContainsType(item.Type); }
  engine::Task<void> PopRewards(int showing);

  PopupOpenChestRewardData popupdata;
  std::vector<engine::Handle<ZIDeroRor::UI::ItemUI>> items;
  Header::GameHeaderSettings headerSettings;
  int showing_ = 0;
};

}  // namespace Velmora::UI
