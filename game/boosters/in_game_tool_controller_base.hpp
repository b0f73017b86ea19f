#pragma once
// InGameToolControllerBase: a booster button of the in-game screen. Locked
// below the level its booster unlocks at (a tap only says from which level);
// unlocked it shows how many of its item the player holds: a tap uses one
// when the level can take the booster, or opens the booster's buy popup when
// the player holds none. It follows the player's items and every level start.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/color.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/input/camera.hpp"
#include "engine/ui/graphics.hpp"
#include "game/level/gameplay_config.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/data/item.hpp"
#include "kit/services/analytics_names.hpp"

namespace ZIDeroRor::UI {

class InGameToolControllerBase : public engine::Component {
 public:
  // Authored (set by the template); the configuration defaults to the level
  // run's.
  std::shared_ptr<const Velmora::Gameplay::GamePlayConfig> gamePlayConfig;
  engine::GameObject* iconObject = nullptr;
  engine::GameObject* levelUnlockObject = nullptr;
  engine::Text* levelUnlock = nullptr;
  engine::Text* amountText = nullptr;
  engine::Image* amountImage = nullptr;
  std::string redSprite = "badge_red";
  std::string greenSprite = "badge_green";
  // The button's images, greyed to `shadowColor` and back to `defaultColor`.
  std::vector<engine::Image*> images;
  engine::Color defaultColor = engine::Color::white();
  engine::Color shadowColor{0.5f, 0.5f, 0.5f, 1};

  // Once, from the in-game screen's Init.
  void Init();
  void OnClickButton();

  Data::ItemType ItemType() const { return itemType; }
  const Velmora::Gameplay::ToolConfig* ToolConfig() const { return toolConfig; }
  bool IsLocked() const;

  // The world point under the button, through the main camera (the origin
  // without a camera).
  engine::Vector3 GetWorldPointPosition() const;
  // Tween every image to the shadow colour, or back, in 0.2 s; a new call
  // stops the images' running tweens first.
  void EnableGrayScale();
  void DisableGrayScale();

 protected:
  virtual void OnInit() = 0;
  virtual void OnItemDataChange(Data::ItemType type, int amount);
  virtual int GetAmount() const;
  virtual bool CanUseItem() const { return GetAmount() > 0; }
  virtual void Action();
  virtual void ShowPopup() = 0;
  virtual void UpdateUI();
  virtual bool IsToolActive() const { return !isUsing; }
  // What the button tells when the level cannot take its booster now.
  virtual const char* RefusalText() const = 0;
  virtual ToolName AnalyticsToolName() const = 0;

  void OnDestroy() override;

  Data::ItemType itemType = Data::ItemType::None;
  const Velmora::Gameplay::ToolConfig* toolConfig = nullptr;
  bool isUsing = false;

 private:
  void AddListeners();
  void RemoveListeners();
  void RefreshOnLevelStart();
  void UseBooster(Data::ItemType type);
  void TweenImages(engine::Color color);

  engine::Handle<engine::Camera> mainCamera;

  MulticastEvent<Data::ItemType, std::int32_t>::HandlerId itemListener_ = 0;
  MulticastEvent<>::HandlerId levelListener_ = 0;
};

}  // namespace ZIDeroRor::UI
