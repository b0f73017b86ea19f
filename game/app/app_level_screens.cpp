/*
 * Carries the level run's requests for screens on to the UI manager of the current scene. One
 * object, installed by InstallLevelScreens, asks for that manager anew on each call and keeps no
 * pointer to it. Only the lose popup is remembered, by handle, so that HideLose and a second
 * ShowLose reach the one already made.
 */
#include "game/app/app_level_screens.hpp"

#include <memory>

#include "engine/core/object.hpp"
#include "game/app/popups.hpp"
#include "game/gameplay/level_screens.hpp"
#include "game/ui/shop_access.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::App {

namespace {

using ZIDeroRor::UI::BaseUIManager;

class AppLevelScreens : public Gameplay::LevelScreens {
 public:
  void RegisterTemplates() override { App::RegisterTemplates(); }

  void ShowInGame() override {
    if (BaseUIManager* ui = BaseUIManager::Existing()) ui->ShowScreen<ScreenInGame>().Forget();
  }

  void HideInGame() override {
    BaseUIManager* ui = BaseUIManager::Existing();
    ScreenInGame* screen = ui != nullptr ? ui->GetExistScreen<ScreenInGame>() : nullptr;
    if (screen != nullptr && !screen->IsHide()) screen->Hide();
  }

  void LeaveToHome(std::function<void(bool)> left) override {
    BaseUIManager* ui = BaseUIManager::Existing();
    ScreenInGame* screen = ui != nullptr ? ui->GetExistScreen<ScreenInGame>() : nullptr;
    if (ui != nullptr) ui->ShowScrollScreen<ScrollScreenHome>({}, true, {});
    // With nothing to hide there is no OnHide to wait for, so the callback runs at once with
    // false.
    if (screen == nullptr || screen->IsHide()) {
      left(false);
      return;
    }
    // Shared because the listener must know its own id, which Add returns only after the listener
    // is built.
    auto handler = std::make_shared<MulticastEvent<>::HandlerId>(0);
    engine::Handle<ScreenInGame> held(screen);
    *handler = screen->OnHide.Add(std::function<void()>([held, handler, left = std::move(left)] {
      // Removed first, so a later hide does not report this leave again.
      if (ScreenInGame* alive = held.get()) alive->OnHide.Remove(*handler);
      left(true);
    }));
    screen->Hide();
  }

  engine::Task<void> ShowLose(Gameplay::PopupLoseData data) override {
    if (PopupLose* shown = popupLose_.get()) {
      shown->Show(data);
      co_return;
    }
    if (BaseUIManager* ui = BaseUIManager::Existing()) popupLose_ = co_await ui->ShowPopup<PopupLose>(data);
  }

  void HideLose() override {
    if (PopupLose* shown = popupLose_.get()) shown->Hide();
  }

  void OpenShop() override {
    if (UI::ShopAccess::Open) UI::ShopAccess::Open(true);
  }

  void ShowWin(Gameplay::PopupWinData data) override {
    if (BaseUIManager* ui = BaseUIManager::Existing()) ui->ShowPopup<PopupWin>(data).Forget();
  }

 private:
  engine::Handle<PopupLose> popupLose_;
};

}  // namespace

// The object is built on the first call; later calls install the same one.
void InstallLevelScreens() {
  static AppLevelScreens screens;
  Gameplay::LevelScreens::Install(&screens);
}

}  // namespace Velmora::App
