#pragma once
// The three booster buttons of the in-game screen. (MangetToolController is
// spelled so on purpose: the name the rest of the game knows.)

#include "game/boosters/in_game_tool_controller_base.hpp"

namespace ZIDeroRor::UI {

class ExtraSlotToolController : public InGameToolControllerBase {
 protected:
  void OnInit() override { itemType = Data::ItemType::ExtraSlot; }
  void ShowPopup() override;
  const char* RefusalText() const override { return "Can not use bonus slot now"; }
  ToolName AnalyticsToolName() const override { return ToolName::extra_slot; }
};

class MangetToolController : public InGameToolControllerBase {
 protected:
  void OnInit() override { itemType = Data::ItemType::Magnet; }
  void ShowPopup() override;
  const char* RefusalText() const override { return "Can not use magnet now"; }
  ToolName AnalyticsToolName() const override { return ToolName::magnet; }
};

class ShuffleToolController : public InGameToolControllerBase {
 protected:
  void OnInit() override { itemType = Data::ItemType::Shuffle; }
  void ShowPopup() override;
  const char* RefusalText() const override { return "Can not use shuffle now"; }
  ToolName AnalyticsToolName() const override { return ToolName::shuffle; }
};

}  // namespace ZIDeroRor::UI
