/*
 * Carries a loading screen from Show to its fade-out. Update turns game time into dot steps while
 * a flag is set, the progress calls record and announce a value before they pass it to the bar,
 * and Hide runs as a task across several frames. The disposable wraps this for a scope and reaches
 * the screen through a handle, so its calls do nothing once the screen is gone.
 */
#include "game/app/screen_loading.hpp"

#include <exception>

#include "engine/core/log.hpp"
#include "engine/time/time.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::App {

namespace {
constexpr const char* kDefaultText = "Loading...";
}

void ScreenLoading::Show() {
  gameObject().SetActive(true);
  if (canvasGroup != nullptr) ZIDeroRor::UI::UIExtensions::SetActiveCanvasGroup(canvasGroup, true);
  loadingTextRoutine_ = true;
  textElapsed_ = 0;
  dots_ = 1;
  ShowDots();
}

void ScreenLoading::ShowDots() {
  if (loadingText != nullptr) loadingText->text = "Loading" + std::string(static_cast<std::size_t>(dots_), '.');
}

void ScreenLoading::Update() {
  if (!loadingTextRoutine_) return;
  textElapsed_ += static_cast<float>(engine::Time::deltaTime());
  // Frame times added up as floats can end a hair below 0.5, hence the small tolerance. The loop
  // catches up after a long frame: 1.2 s makes two steps and carries 0.2 s over.
  while (textElapsed_ >= kTextStepSeconds - 1e-4f) {
    textElapsed_ -= kTextStepSeconds;
    // Goes 1, 2, 3 and back to 1, so the text is never without a dot.
    dots_ = dots_ % 3 + 1;
    ShowDots();
  }
}

engine::Task<void> ScreenLoading::Hide() {
  try {
    OnLoadingComplete.Invoke();
  } catch (...) {
    engine::Log::Exception(std::current_exception());
  }
  co_await engine::Delay(1000);
  if (canvasGroup != nullptr) {
    // The fade ends after this task is done, when the group may already be destroyed; the handle
    // lets the callback find that out.
    engine::Handle<engine::CanvasGroup> group(canvasGroup);
    engine::Tweens::Fade(*canvasGroup, 0, 0.5f).SetId(canvasGroup).OnComplete([group] {
      if (group) ZIDeroRor::UI::UIExtensions::SetActiveCanvasGroup(group.get(), false);
    });
  }
  StopAllRoutine();
  co_await engine::Yield();
}

void ScreenLoading::UpdateProgress(float progress) {
  progress_ = progress;
  OnProgressSent.Invoke(progress);
  if (progressBarLoading != nullptr) progressBarLoading->UpdateProgress(progress).Forget();
}

void ScreenLoading::SetProgressClaim01(float progress) {
  progress_ = progress;
  OnProgressSent.Invoke(progress);
  if (progressBarLoading != nullptr) progressBarLoading->SetProgress(progress);
}

void ScreenLoading::SetLoadingText(const std::string& text) {
  if (loadingText != nullptr) loadingText->text = text;
}

void ScreenLoading::StopAllRoutine() { loadingTextRoutine_ = false; }

// A null screen is accepted: nothing is shown, and the later calls find an empty handle.
ShowScreenLoadingDisposable::ShowScreenLoadingDisposable(ScreenLoading* screenLoading) : screenLoading_(screenLoading) {
  if (screenLoading != nullptr) screenLoading->Show();
}

void ShowScreenLoadingDisposable::Dispose() {
  if (disposed_) return;
  // Set before the hide starts, so the destructor after an explicit Dispose does not start a
  // second one.
  disposed_ = true;
  if (ScreenLoading* screen = screenLoading_.get()) screen->Hide().Forget();
}

void ShowScreenLoadingDisposable::UpdateProgressClaim01(float progress) {
  if (ScreenLoading* screen = screenLoading_.get()) screen->UpdateProgress(progress);
}

void ShowScreenLoadingDisposable::SetProgressClaim01(float progress, const std::string& content) {
  if (ScreenLoading* screen = screenLoading_.get()) {
    screen->SetProgressClaim01(progress);
    screen->SetLoadingText(content.empty() ? kDefaultText : content);
  }
}

void ShowScreenLoadingDisposable::SetLoadingText(const std::string& content) {
  if (ScreenLoading* screen = screenLoading_.get()) screen->SetLoadingText(content.empty() ? kDefaultText : content);
}

}  // namespace Velmora::App
