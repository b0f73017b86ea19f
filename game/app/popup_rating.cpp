/*
 * The popup has two contents stacked in one object, and each rating ends in ChangeImageContent,
 * which fades one out while the other fades in. The high rating makes its request before the swap.
 * The template wires the buttons through one helper that takes the handler as a member pointer,
 * and it hides the second content until a rating brings it in.
 */
#include "game/app/popup_rating.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "game/app/native_rating.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace ZIDeroRor::NativeRating {

void PopupRating::OnClickHightRatingButton() {
  // Without a rating service the request is skipped, but the player still gets the thanks.
  if (NativeRating::HasInstance()) NativeRating::Instance()->Request();
  ChangeImageContent();
}

void PopupRating::OnClickLowRatingButton() { ChangeImageContent(); }

void PopupRating::OnClickHideButtton() { Hide(); }

void PopupRating::ChangeImageContent() {
  engine::CanvasGroup* first = content_1;
  engine::CanvasGroup* second = content_2;
  // The group is switched off only when its fade has ended; done earlier, it would cut the fade
  // short.
  if (first != nullptr)
    engine::Tweens::Fade(*first, 0, kFadeDuration).OnComplete([first] { UI::UIExtensions::SetActiveCanvasGroup(first, false); });
  if (second != nullptr)
    engine::Tweens::Fade(*second, 1, kFadeDuration).OnComplete([second] { UI::UIExtensions::SetActiveCanvasGroup(second, true); });
}

void RegisterPopupRatingTemplate() {
  UI::BaseUIManager::RegisterTemplate<PopupRating>(UI::UIType::Popup, [](engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::CreateUI("PopupRating", parent);
    auto* popup = object->AddComponent<PopupRating>();
    engine::Handle<PopupRating> held(popup);
    const auto button = [&](const char* name, engine::GameObject* under, const char* label, float x,
                            void (PopupRating::*click)()) {
      engine::GameObject* made = engine::GameObject::CreateUI(name, under);
      made->rectTransform()->sizeDelta = {240, 80};
      made->rectTransform()->anchoredPosition = {x, -300};
      auto* image = made->AddComponent<engine::Image>();
      image->sprite = "button";
      auto* tap = made->AddComponent<engine::Button>();
      tap->targetGraphic = image;
      // The handle and the member pointer are captured by value because the listener outlives this
      // builder's locals. A click after the popup is gone finds a null handle and is dropped.
      tap->onClick.AddListener([held, click] {
        if (PopupRating* alive = held.get()) (alive->*click)();
      });
      engine::GameObject::CreateUI("Label", made)->AddComponent<engine::Text>()->text = label;
    };
    const auto content = [&](const char* name, const char* text) {
      engine::GameObject* made = engine::GameObject::CreateUI(name, object);
      engine::GameObject::CreateUI("Text", made)->AddComponent<engine::Text>()->text = text;
      return made;
    };
    engine::GameObject* first = content("Content1", "Enjoying Velmora?");
    popup->content_1 = first->AddComponent<engine::CanvasGroup>();
    button("LowRatingButton", first, "Not really", -140, &PopupRating::OnClickLowRatingButton);
    button("HighRatingButton", first, "Love it!", 140, &PopupRating::OnClickHightRatingButton);
    popup->content_2 = content("Content2", "Thank you!")->AddComponent<engine::CanvasGroup>();
    // The thanks must start switched off, or it would show together with the question.
    UI::UIExtensions::SetActiveCanvasGroup(popup->content_2, false);
    // This button hangs under the popup itself, not under a content, so it stays through the swap
    // and the popup can be closed before or after a rating.
    button("HideButton", object, "Close", 0, &PopupRating::OnClickHideButtton);
    return object;
  });
}

}  // namespace ZIDeroRor::NativeRating
