#pragma once
// PopupPiggyBank: the piggy bank's popup. Bound by the manager when it is
// made, it follows the bank: its count and fill animate with every change,
// its open button is locked ("Win level to fill it") while the bank is empty
// and open once it is full; opening plays the break (input blocked until the
// rewards have flown to the header, whatever cuts it short). It lists the
// rewards opening pays, shows its own header and gives the previous one
// back when it hides. Without a manager it stays as made.

#include <any>
#include <functional>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "game/features/piggy_bank/piggy_bank_reward_viewer.hpp"
#include "game/ui/game_header_settings.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/data/item_so.hpp"
#include "kit/ui/base_popup.hpp"
#include "kit/ui/ui_dissolve.hpp"
#include "kit/ui/ui_progress_bar.hpp"

namespace Velmora::Features::PiggyBank {

class PiggyBankManager;

class PopupPiggyBank : public ZIDeroRor::UI::BasePopup {
 public:
  static constexpr const char* COLLECT_MORE_MESSAGE = "Win level to fill it";
  static constexpr const char* OPEN_MESSAGE = "Open the bank to get coins or collect more for best deal!";
  static inline MulticastEvent<PopupPiggyBank*> OnPopupSpawned;

  MulticastEvent<> OnShowPopup;
  MulticastEvent<> OnHidePopup;

  // Authored.
  const ZIDeroRor::Data::ItemSO* itemSO = nullptr;
  engine::Text* messageText = nullptr;
  engine::Button* openButton = nullptr;
  engine::GameObject* openButtonObject = nullptr;
  engine::GameObject* lockedButtonObject = nullptr;
  ZIDeroRor::UI::UIProgressBar* fill = nullptr;
  engine::Text* progressText = nullptr;
  engine::GameObject* rewardSpawnPoint = nullptr;
  PiggyBankRewardViewer* rewardViewer = nullptr;
  // On the piggy picture.
  ZIDeroRor::UI::UIDissolve* dissolve = nullptr;

  // Set when bound.
  int MaxCoin = 0;

  void Init() override;
  void Show(std::any data) override;
  void Hide() override;

  void BindDependencies(PiggyBankManager& manager);
  void InitRewards(const std::vector<ZIDeroRor::Data::Item>& rewards);
  void OnClickOpen();
  void OnClickClose();
  void SetDisallowBreakButton();
  void SetAllowBreakButton(bool interactable);
  void OnMaxCoinReached_EnableOpenButton() { SetAllowBreakButton(true); }
  void OnProgressUpdated_AnimateProgress(int from, int to);
  engine::Task<void> OnClaimPiggyBank_AnimateRewards(std::vector<ZIDeroRor::Data::Item> rewards);

 protected:
  void OnDestroy() override;

 private:
  std::function<void()> openCallback_;
  std::function<void()> unsubscribe_;
  UI::Header::GameHeaderSettings headerSettings_;
};

}  // namespace Velmora::Features::PiggyBank
