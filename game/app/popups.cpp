#include "game/app/popups.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/template.hpp"
#include "kit/services/qd_haptics_manager.hpp"

namespace Velmora::App {

namespace {

void LightHaptic() {
  if (ZIDeroRor::QDHapticsManager* haptics = ZIDeroRor::QDHaptics::Service())
    haptics->Trigger(ZIDeroRor::HapticType::LIGHT);
}

template <typename T>
void Register(const char* name) {
  engine::Templates::Register(name, [name](engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->AddComponent<T>();
    return object;
  });
}

}  // namespace

void PopupWin::Show(std::any data) {
  BasePopup::Show(data);
  const auto* win = std::any_cast<PopupWinData>(&data);
  shown_ = win != nullptr ? std::optional<PopupWinData>(*win) : std::nullopt;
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
}

void PopupLose::ClickPlayOnByCoin() {
  LightHaptic();
  OnClickPlayOnByCoinCallback.Invoke();
}

void PopupLose::ClickPlayOnByWatchAd() {
  LightHaptic();
  OnClickPlayOnByWatchAdCallback.Invoke();
}

void PopupLose::ClickFreeContinue() {
  LightHaptic();
  OnClickFreeContinueCallback.Invoke();
}

void RegisterTemplates() {
  Register<PopupWin>("PopupWin");
  Register<PopupLose>("PopupLose");
  Register<PopupSettings>("PopupSettings");
  Register<ScrollScreenHome>("ScrollScreenHome");
  Register<ScrollScreenShop>("ScrollScreenShop");
  Register<ScreenInGame>("ScreenInGame");
  Register<ZIDeroRor::UI::NotifyMessage>("NotifyMessage");
}

}  // namespace Velmora::App
