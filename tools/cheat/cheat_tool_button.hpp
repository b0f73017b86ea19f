#pragma once
// CheatToolButton: the floating cheat button. It follows the pointer while
// dragged and, when let go, glides in 0.25 s of unscaled time to the nearest
// screen edge, staying clear of the corners by half its size. A click (not a
// drag) opens the console's popup. The drag is the engine's pointer drag of
// a press on the button. Positions are screen pixels: the button's rect is
// anchored at the lower-left corner of the screen.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/pointer_events.hpp"

class CheatToolButton : public engine::Component,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
 public:
  engine::GameObject* pCheatPopup = nullptr;
  engine::RectTransform* popupTransform = nullptr;
  engine::Vector2 halfSize{};
  bool isPopupBeingDragged = false;

  void OnBeginDrag(const engine::PointerEventData& eventData) override;
  // The button's middle goes where the pointer is.
  void OnDrag(const engine::PointerEventData& eventData) override;
  void OnEndDrag(const engine::PointerEventData& eventData) override;
  void OnClick();
  void Show();
  void Hide();
  bool IsSnapping() const { return snapping_; }
  // Where a button at `at` glides to on a screen of `width` x `height`.
  static engine::Vector2 SnapTarget(engine::Vector2 at, engine::Vector2 halfSize, float width, float height);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ComputeHalfSize();
  void SnapToEdge();

  bool snapping_ = false;
  float progress_ = 0;
  engine::Vector2 from_{};
  engine::Vector2 to_{};
};
