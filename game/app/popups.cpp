#include "game/app/popups.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "game/app/popup_force_update.hpp"
#include "game/app/popup_quit_level_warning.hpp"
#include "game/app/popup_rating.hpp"
#include "game/app/popup_retry_level.hpp"
#include "game/features/profile/popup_profile.hpp"
#include "game/app/scroll_screen_home.hpp"
#include "game/features/hearts/popup_refill_heart.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/screen_soft_loading.hpp"
#include "kit/ui/notify_message.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::App {

using engine::platform::HapticPreset;
using ZIDeroRor::UI::BaseUIManager;
using ZIDeroRor::UI::UIType;
namespace UIExtensions = ZIDeroRor::UI::UIExtensions;

namespace {

engine::Text* AddText(const char* name, engine::GameObject* parent, const char* text) {
  auto* label = engine::GameObject::CreateUI(name, parent)->AddComponent<engine::Text>();
  label->text = text;
  return label;
}

// Buttons sit in a strip along the top edge, clear of the board, so that a
// popup left up never takes a tap meant for a cell.
engine::Button* AddButton(const char* name, engine::GameObject* parent, const char* label, int slot) {
  engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
  engine::RectTransform* rect = object->rectTransform();
  rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
  rect->sizeDelta = {240, 80};
  rect->anchoredPosition = {20.f + 260.f * static_cast<float>(slot), -20};
  auto* button = object->AddComponent<engine::Button>();
  auto* image = object->AddComponent<engine::Image>();
  image->sprite = "button";
  button->targetGraphic = image;
  AddText("Label", object, label);
  return button;
}

template <typename T>
void Register(UIType layer, std::function<void(engine::GameObject*, T*)> build = {}) {
  const std::string name = BaseUIManager::ClassName<T>();
  BaseUIManager::RegisterTemplate<T>(layer, [name, build](engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
    T* element = object->AddComponent<T>();
    if (build) build(object, element);
    return object;
  });
}

}  // namespace

void PopupWin::Show(std::any data) {
  BasePopup::Show(data);
  const auto* win = std::any_cast<PopupWinData>(&data);
  shown_ = win != nullptr ? std::optional<PopupWinData>(*win) : std::nullopt;
}

void PopupWin::ClickContinue() {
  UIExtensions::TriggerButtonClick(HapticPreset::LightImpact);
  if (IsShowAnimCompleted()) Hide();
}

void PopupLose::RegisterButtons() {
  engine::Handle<PopupLose> self(this);
  const auto bind = [&](const char* name, void (PopupLose::*click)()) {
    engine::GameObject* object = gameObject().Find(name);
    auto* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
    if (button != nullptr)
      button->onClick.AddListener([self, click] {
        if (PopupLose* alive = self.get()) (alive->*click)();
      });
  };
  bind("PlayOnByCoinButton", &PopupLose::ClickPlayOnByCoin);
  bind("PlayOnByWatchAdButton", &PopupLose::ClickPlayOnByWatchAd);
  bind("FreeContinueButton", &PopupLose::ClickFreeContinue);
}

void PopupLose::Show(std::any data) {
  BasePopup::Show(data);
  const auto* lose = std::any_cast<PopupLoseData>(&data);
  if (lose == nullptr) {
    engine::Log::Error("PopupLose shown without its data");
    shown_.reset();
    return;
  }
  shown_ = *lose;
  if (engine::GameObject* message = gameObject().Find("Message"))
    if (auto* text = message->GetComponent<engine::Text>()) text->text = lose->Message;
  const auto setActive = [&](const char* name, bool active) {
    if (engine::GameObject* object = gameObject().Find(name)) object->SetActive(active);
  };
  setActive("FreeContinueButton", lose->IsFreeContinue);
  setActive("PlayOnByCoinButton", !lose->IsFreeContinue);
  setActive("PlayOnByWatchAdButton", !lose->IsFreeContinue);
}

void PopupLose::ClickPlayOnByCoin() {
  UIExtensions::TriggerButtonClick(HapticPreset::LightImpact);
  OnClickPlayOnByCoinCallback.Invoke();
}

void PopupLose::ClickPlayOnByWatchAd() {
  UIExtensions::TriggerButtonClick(HapticPreset::LightImpact);
  OnClickPlayOnByWatchAdCallback.Invoke();
}

void PopupLose::ClickFreeContinue() {
  UIExtensions::TriggerButtonClick(HapticPreset::LightImpact);
  OnClickFreeContinueCallback.Invoke();
}

void RegisterTemplates() {
  Register<PopupWin>(UIType::Popup, [](engine::GameObject* object, PopupWin* popup) {
    AddText("Title", object, "Level Complete!");
    engine::Handle<PopupWin> held(popup);
    AddButton("ContinueButton", object, "Continue", 0)->onClick.AddListener([held] {
      if (PopupWin* alive = held.get()) alive->ClickContinue();
    });
  });
  Register<PopupLose>(UIType::Popup, [](engine::GameObject* object, PopupLose*) {
    AddText("Message", object, "");
    AddButton("FreeContinueButton", object, "Free Continue", 0);
    AddButton("PlayOnByCoinButton", object, "Play On", 0);
    AddButton("PlayOnByWatchAdButton", object, "Watch Ad", 1);
  });
  RegisterPopupSettingsTemplate();
  Register<PopupRetryLevel>(UIType::Popup);
  Register<PopupQuitLevelWarning>(UIType::Popup);
  ZIDeroRor::VersionControl::RegisterPopupForceUpdateTemplate();
  ZIDeroRor::NativeRating::RegisterPopupRatingTemplate();
  Register<Features::Profile::PopupProfile>(UIType::Popup);
  ScrollScreenHome::RegisterTemplate();
  Register<ZIDeroRor::UI::ScreenSoftLoading>(UIType::Screen);
  Register<Features::Hearts::PopupRefillHeart>(UIType::Popup, [](engine::GameObject* object, Features::Hearts::PopupRefillHeart* popup) {
    AddText("Title", object, "Out of lives");
    engine::Handle<Features::Hearts::PopupRefillHeart> held(popup);
    AddButton("CloseButton", object, "Close", 0)->onClick.AddListener([held] {
      if (Features::Hearts::PopupRefillHeart* alive = held.get()) alive->ClickClose();
    });
  });
  Register<ScrollScreenShop>(UIType::ScrollScreen);
  Register<ScreenInGame>(UIType::Screen);
  Register<ZIDeroRor::UI::NotifyMessage>(UIType::Notify, [](engine::GameObject* object, ZIDeroRor::UI::NotifyMessage* toast) {
    toast->messagePool = object->AddComponent<ZIDeroRor::UI::UIMessagePool>(
        ZIDeroRor::UI::MakeUIMessageTemplate({120, 0.5f, engine::Ease::OutQuad, {0, 0}}));
  });
}

}  // namespace Velmora::App
