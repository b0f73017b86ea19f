#pragma once
// ShowScreenDisposable<T>: a scope that shows screen T when it is made and
// hides it minimumLoadingTime (1.5 s) of game time later, counted down on the
// per-frame tick, however long the scope lasts: ending the scope during the
// countdown changes nothing, ending it after hides T once more. OnHideCallback
// is raised once, when the countdown has ended and T was hidden. When the
// countdown ends before T's first show has finished loading, T is hidden as
// soon as that show completes (the callback still comes at the countdown's
// end). The countdown's state is shared with the tick and outlives the scope.
// Main thread; needs a BaseUIManager.

#include <memory>

#include "engine/time/time.hpp"
#include "kit/core/game_updater.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace ZIDeroRor::UI {

template <typename T>
class ShowScreenDisposable {
 public:
  struct Countdown {
    MulticastEvent<> OnHideCallback;
    float minimumLoadingTime = 1.5f;
    bool isCounting = false;
    float elapsedTime = 0;
    bool shown = false;  // T's show has completed
    MulticastEvent<>::HandlerId tick = 0;
  };

  ShowScreenDisposable() : countdown_(std::make_shared<Countdown>()) {
    countdown_->minimumLoadingTime = 1.5f;
    // Counting before the show: a screen made earlier shows at once, and a
    // show that finds the countdown over would hide it again.
    countdown_->isCounting = true;
    countdown_->elapsedTime = countdown_->minimumLoadingTime;
    ShowThenHideIfLate(countdown_).Forget();
    // The tick holds the countdown until it ends and takes itself off.
    countdown_->tick = GameUpdater::OnTick.Add(std::function<void()>([countdown = countdown_] { Step(countdown); }));
  }
  virtual ~ShowScreenDisposable() { Dispose(); }
  ShowScreenDisposable(const ShowScreenDisposable&) = delete;
  ShowScreenDisposable& operator=(const ShowScreenDisposable&) = delete;

  // The end of the scope; again after the first call: nothing.
  virtual void Dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (countdown_->isCounting) return;
    if (T* screen = Screen()) screen->Hide();
    GameUpdater::OnTick.Remove(countdown_->tick);
  }

  MulticastEvent<>& OnHideCallback() { return countdown_->OnHideCallback; }
  bool IsCounting() const { return countdown_->isCounting; }
  float ElapsedTime() const { return countdown_->elapsedTime; }

 protected:
  std::shared_ptr<Countdown> countdown_;

 private:
  static T* Screen() {
    BaseUIManager* ui = BaseUIManager::Existing();
    return ui != nullptr ? ui->GetExistScreen<T>() : nullptr;
  }

  static engine::Task<void> ShowThenHideIfLate(std::shared_ptr<Countdown> countdown) {
    BaseUIManager* ui = BaseUIManager::Existing();
    if (ui == nullptr) co_return;
    T* screen = co_await ui->ShowScreen<T>();
    countdown->shown = true;
    if (!countdown->isCounting && screen != nullptr && !screen->IsHide()) screen->Hide();
  }

  static void Step(const std::shared_ptr<Countdown>& countdown) {
    if (!countdown->isCounting) return;
    countdown->elapsedTime -= engine::Time::deltaTime();
    if (countdown->elapsedTime > 0) return;
    countdown->isCounting = false;
    if (T* screen = Screen()) screen->Hide();
    GameUpdater::OnTick.Remove(countdown->tick);
    countdown->OnHideCallback.Invoke();
  }

  bool disposed_ = false;
};

}  // namespace ZIDeroRor::UI
