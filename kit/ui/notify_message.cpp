/*
 * Shows a text as a pooled message line and hides the notify when no newer show has restarted the
 * timer.
 */
#include "kit/ui/notify_message.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"

namespace ZIDeroRor::UI {

void NotifyMessage::Show(std::any data) {
  std::string text;
  // Data of another type, or a null C string, leaves the text empty.
  if (const auto* s = std::any_cast<std::string>(&data)) text = *s;
  if (const auto* c = std::any_cast<const char*>(&data); c != nullptr && *c != nullptr) text = *c;
  lastMessage_ = text;
  BaseNotify::Show(std::move(data));
  if (UIMessagePool* pool = messagePool.get(); pool != nullptr && pool->Pool() != nullptr) {
    UIMessage* line = pool->Pool()->Get();
    line->gameObject().SetParent(&gameObject(), true);
    line->gameObject().SetAsLastSibling();
    // The line may outlive the pool, so its end callback holds a handle and skips the release once
    // the pool is gone.
    const engine::Handle<UIMessagePool> owner = pool;
    line->Show(text, [owner, line] {
      if (UIMessagePool* alive = owner.get()) alive->Pool()->Release(line);
    });
  } else {
    engine::Log::Error("NotifyMessage has no message pool: \"" + text + "\" is not shown");
  }
  HideAfter(hideAfterDuration).Forget();
  OnToastShown.Invoke(text);
}

void NotifyMessage::Hide() {
  BaseNotify::Hide();
  if (UIMessagePool* pool = messagePool.get(); pool != nullptr && pool->Pool() != nullptr) pool->Pool()->Clear();
}

// Bound to the toast: a toast destroyed meanwhile is not resumed.
engine::Task<void> NotifyMessage::HideAfter(float delay) {
  // First shown at 0 s and again at 1 s with a delay of 2: the first wait wakes holding 1 while
  // timer_ is 2 and does nothing; the second hides at 3 s.
  const int timer = ++timer_;
  co_await engine::Delay(delay * 1000.0);
  if (timer == timer_ && !IsHide()) Hide();
}

}  // namespace ZIDeroRor::UI
