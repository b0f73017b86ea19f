/*
 * Hooks a one-shot handler onto the inherited countdown_, so the in-game screen opens from the
 * hide callback and not from the end of the scope.
 */
#include "game/app/show_screen_soft_loading_disposable.hpp"

#include <memory>

#include "game/app/popups.hpp"
#include "game/ui/game_header_view.hpp"
#include "kit/data/user_data_manager.hpp"

namespace Velmora::App {

namespace {

// Without a UserDataManager the level is unknown, and the screen still opens.
void OpenInGameScreen() {
  auto* user = ZIDeroRor::Data::UserDataManager::HasInstance() ? ZIDeroRor::Data::UserDataManager::Instance() : nullptr;
  if (user != nullptr && user->CurrentLevel() == 1) return;
  if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing()) ui->ShowScreen<ScreenInGame>({}, true).Forget();
}

}  // namespace

ShowScreenSoftLoadingDisposable::ShowScreenSoftLoadingDisposable() {
  // The handler has to remove itself, but its id exists only once Add returns, so both sides share
  // a slot that is filled afterwards.
  auto id = std::make_shared<MulticastEvent<>::HandlerId>(0);
  // Weak, because the countdown stores this handler and a shared pointer would keep the countdown
  // alive through its own callback.
  std::weak_ptr<Countdown> weak = countdown_;
  *id = countdown_->OnHideCallback.Add(std::function<void()>([weak, id] {
    if (std::shared_ptr<Countdown> countdown = weak.lock()) countdown->OnHideCallback.Remove(*id);
    OpenInGameScreen();
  }));
  if (UI::Header::GameHeaderView::HasInstance())
    UI::Header::GameHeaderView::Instance()->HideHeader(0, 0, false, false);
}

}  // namespace Velmora::App
