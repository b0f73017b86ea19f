#pragma once
// PopupRating: asks the player to rate the game. Either rating swaps the
// first content (the two rating buttons) for the second (the thanks) in a
// 0.2 s cross-fade; only the high rating asks the review service.
// Template children: Content1 (LowRatingButton, HighRatingButton),
// Content2 (Thanks), HideButton.

#include "engine/ui/canvas.hpp"
#include "kit/ui/base_popup.hpp"

namespace ZIDeroRor::NativeRating {

class PopupRating : public UI::BasePopup {
 public:
  static constexpr float kFadeDuration = 0.2f;

  engine::CanvasGroup* content_1 = nullptr;
  engine::CanvasGroup* content_2 = nullptr;

  void OnClickHightRatingButton();
  void OnClickLowRatingButton();
  void OnClickHideButtton();
  void ChangeImageContent();
};

// Registers the popup's template.
void RegisterPopupRatingTemplate();

}  // namespace ZIDeroRor::NativeRating
