#pragma once
// The widgets of a wall's lane blockers: the gate bar, on the side its
// direction names (Left, else Right), as wide as the lanes it blocks plus
// one cell; the basic blocker's bar turns by 90 degrees while open, the
// break blocker's shows its break count. Their own buttons (shown while the
// wall is selected) edit the record in place and then notify, so this
// widget and every other listener redraw.

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/graphics.hpp"
#include "game/level/mechanic_content.hpp"
#include "tools/editor/le_mechanic.hpp"

namespace Velmora::LevelEditor {

template <class T>
class LE_LaneBlocker : public LE_MechanicOf<T> {
 public:
  engine::Image* barImage = nullptr;
  engine::GameObject* buttons = nullptr;
  float absOffset = 0;
  engine::Vector2 cellSize{};
  int minLength = 1;
  std::vector<ContentDirection> directions{ContentDirection::Left, ContentDirection::Right};
  int currentDirectionIndex = 0;

  void ShowButtons(bool shown) override {
    if (buttons != nullptr) buttons->SetActive(shown);
  }
  void OnClickIncreaseLength();
  void OnClickDecreaseLength();
  void OnClickPreviousDirection();
  void OnClickNextDirection();

 protected:
  void OnInited(T& content) override;
  // The bar of the record's side and length.
  void DrawBar(const T& content);
  // "<" or ">" by the bar's side, its length in lanes.
  std::string BarToken() const;
};

class LE_LaneBlockerBasic : public LE_LaneBlocker<LaneBlockerBasicContent> {
 public:
  engine::RectTransform* barPivot = nullptr;
  int currentState = 0;
  std::vector<LaneBlockerState> blockerStates{LaneBlockerState::Close, LaneBlockerState::Open};

  Velmora::MechanicType MechanicType() const override { return MechanicType::LaneBlockerBasic; }
  std::string Token() const override;
  void OnClickChangeBlockerState();

 protected:
  void OnInited(LaneBlockerBasicContent& content) override;
  void UpdateVisual(LaneBlockerBasicContent& content) override;
};

class LE_LaneBlockerBreak : public LE_LaneBlocker<LaneBlockerBreakContent> {
 public:
  engine::Text* unlockCountText = nullptr;
  int minBreakCount = 0;

  Velmora::MechanicType MechanicType() const override { return MechanicType::LaneBlockerBreak; }
  std::string Token() const override;
  void OnClickIncreaseBreakCount();
  void OnClickDecreaseBreakCount();

 protected:
  void UpdateVisual(LaneBlockerBreakContent& content) override;
};

}  // namespace Velmora::LevelEditor
