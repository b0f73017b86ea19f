#pragma once
// NotifyMessage: the toast, a line of text on the notify layer, shown with the
// text as data (a std::string or a C string) and hidden by itself 2 s after
// its last show. Its template has a Text child named "Message".

#include <string>

#include "engine/tasks/task.hpp"
#include "engine/ui/graphics.hpp"
#include "kit/ui/base_notify.hpp"

namespace ZIDeroRor::UI {

class NotifyMessage : public BaseNotify {
 public:
  static constexpr double kShowMilliseconds = 2000;
  engine::Handle<engine::Text> message;

  void Show(std::any data) override;
  // The text it shows (or showed last).
  std::string Message() const;

 private:
  engine::Task<void> HideAfter(int show);
  int shows_ = 0;
};

}  // namespace ZIDeroRor::UI
