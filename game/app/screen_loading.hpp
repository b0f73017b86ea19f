#pragma once
// ScreenLoading: the loading screen of the first scene, over everything while
// start-up runs: a bar the start-up steps advance (each move animated in
// 0.3 s, never waited for) and a "Loading" text whose dots cycle every 0.5 s
// of game time. Hide announces completion at once (a listener that throws is
// logged and the hide goes on, so the screen never stays over the game), then
// after one second fades the screen's canvas group out in 0.5 s and lets
// touches through; the text stops at the start of the fade. It is shown once
// per run. ShowScreenLoadingDisposable shows it for the length of a scope and
// starts its hide when the scope ends, however the scope ends.
// The bar, the label and the canvas group are authored (children of the
// screen, owned by its object).

#include <string>

#include "engine/core/component.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/ui/ui_progress_bar.hpp"

namespace Velmora::App {

class ScreenLoading : public engine::Component {
 public:
  static constexpr float kTextStepSeconds = 0.5f;

  MulticastEvent<> OnLoadingComplete;
  // The bar is sent to a new value (raised as it is sent, before it moves).
  MulticastEvent<float> OnProgressSent;
  engine::Text* loadingText = nullptr;
  ZIDeroRor::UI::UIProgressBar* progressBarLoading = nullptr;
  engine::CanvasGroup* canvasGroup = nullptr;

  void Show();
  engine::Task<void> Hide();
  void UpdateProgress(float progress);
  void SetProgressClaim01(float progress);
  void SetLoadingText(const std::string& text);
  void StopAllRoutine();

  bool IsTextAnimating() const { return loadingTextRoutine_; }
  // The value the bar was last sent to (what the player will see it reach).
  float Progress() const { return progress_; }

 protected:
  void Update() override;

 private:
  void ShowDots();

  bool loadingTextRoutine_ = false;
  float textElapsed_ = 0;
  int dots_ = 0;
  float progress_ = 0;
};

class ShowScreenLoadingDisposable {
 public:
  explicit ShowScreenLoadingDisposable(ScreenLoading* screenLoading);
  ~ShowScreenLoadingDisposable() { Dispose(); }
  ShowScreenLoadingDisposable(const ShowScreenLoadingDisposable&) = delete;
  ShowScreenLoadingDisposable& operator=(const ShowScreenLoadingDisposable&) = delete;

  // Starts the screen's hide, once.
  void Dispose();
  void UpdateProgressClaim01(float progress);
  // Empty content reads "Loading...".
  void SetProgressClaim01(float progress, const std::string& content = {});
  void SetLoadingText(const std::string& content);

 private:
  engine::Handle<ScreenLoading> screenLoading_;
  bool disposed_ = false;
};

}  // namespace Velmora::App
