#pragma once
// PopupInGameToolBase: the buy popup of a booster: a pack of the booster's
// item for coins, or one item for a rewarded ad. It only grants: the player
// taps the booster button again to use one.

#include <memory>

#include "engine/ui/graphics.hpp"
#include "game/level/gameplay_config.hpp"
#include "game/ui/game_header_settings.hpp"
#include "kit/data/item.hpp"
#include "kit/ui/base_popup.hpp"

namespace ZIDeroRor::UI {

class PopupInGameToolBase : public BasePopup {
 public:
  static constexpr const char* kGetItemText = "Are you sure you want to spend gold to get tool?";

  // Authored (set by the template); the configuration defaults to the level
  // run's.
  std::shared_ptr<const Velmora::Gameplay::GamePlayConfig> gamePlayConfig;
  engine::Text* coinsToUseTool = nullptr;
  engine::Text* title = nullptr;
  engine::Text* getItemTxt = nullptr;

  void Init() override;
  void Show(std::any data) override;
  void Hide() override;

  void OnUseCoinButtonClick();
  virtual void OnWatchAdsButtonClick() {}
  void OnClickCloseButton();

  // Stores the booster's configuration and gives its coin price.
  int GetToolCoinRefill(Data::ItemType type);
  Data::ItemType ItemType() const { return itemType; }

 protected:
  virtual void OnInit();
  virtual void Action(bool isWatchAds);
  virtual bool CanUseCoin() const;
  virtual void UseCoin();
  // The item type's name: the title of two of the popups and the analytics'
  // earn name.
  virtual const char* ItemName() const = 0;
  // The rewarded ad of this popup: one item of its booster.
  void WatchAdsFor(const char* screenName);

  Data::ItemType itemType = Data::ItemType::None;
  const Velmora::Gameplay::ToolConfig* toolConfig = nullptr;

 private:
  Velmora::UI::Header::GameHeaderSettings headerSettings;
};

class PopupExtraSlot : public PopupInGameToolBase {
 public:
  void OnWatchAdsButtonClick() override { WatchAdsFor("PopupExtraSlot"); }

 protected:
  void OnInit() override;
  const char* ItemName() const override { return "ExtraSlot"; }
};

class PopupMagnet : public PopupInGameToolBase {
 public:
  void OnWatchAdsButtonClick() override { WatchAdsFor("PopupMagnet"); }

 protected:
  void OnInit() override;
  const char* ItemName() const override { return "Magnet"; }
};

class PopupShuffle : public PopupInGameToolBase {
 public:
  void OnWatchAdsButtonClick() override { WatchAdsFor("PopupShuffle"); }

 protected:
  void OnInit() override;
  const char* ItemName() const override { return "Shuffle"; }
};

}  // namespace ZIDeroRor::UI
