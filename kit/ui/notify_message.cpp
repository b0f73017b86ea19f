#include "kit/ui/notify_message.hpp"

#include "engine/tasks/awaitables.hpp"

namespace ZIDeroRor::UI {

void NotifyMessage::Show(std::any data) {
  std::string text;
  if (const auto* s = std::any_cast<std::string>(&data)) text = *s;
  if (const auto* c = std::any_cast<const char*>(&data); c != nullptr && *c != nullptr) text = *c;
  if (engine::Text* label = message.get()) label->text = text;
  BaseNotify::Show(std::move(data));
  HideAfter(++shows_).Forget();
}

std::string NotifyMessage::Message() const {
  const engine::Text* label = message.get();
  return label != nullptr ? label->text : std::string();
}

// Bound to the toast: a toast destroyed meanwhile is not resumed.
engine::Task<void> NotifyMessage::HideAfter(int show) {
  co_await engine::Delay(kShowMilliseconds);
  if (show == shows_ && !IsHide()) Hide();
}

}  // namespace ZIDeroRor::UI
