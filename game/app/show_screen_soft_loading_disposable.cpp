#include "game/app/show_screen_soft_loading_disposable.hpp"

#include <memory>

#include "game/app/popups.hpp"
#include "kit/data/user_data_manager.hpp"

namespace Velmora::App {

namespace {

void OpenInGameScreen() {
  auto* user = ZIDeroRor::Data::UserDataManager::HasInstance() ? ZIDeroRor::Data::UserDataManager::Instance() : nullptr;
  if (user != nullptr && user->CurrentLevel() == 1) return;
  if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing()) ui->ShowScreen<ScreenInGame>({}, true).Forget();
}

}  // namespace

ShowScreenSoftLoadingDisposable::ShowScreenSoftLoadingDisposable() {
  auto id = std::make_shared<MulticastEvent<>::HandlerId>(0);
  std::weak_ptr<Countdown> weak = countdown_;
  *id = countdown_->OnHideCallback.Add(std::function<void()>([weak, id] {
    if (std::shared_ptr<Countdown> countdown = weak.lock()) countdown->OnHideCallback.Remove(*id);
    OpenInGameScreen();
  }));
  // The header bar hides at once here once its view is built.
}

}  // namespace Velmora::App
