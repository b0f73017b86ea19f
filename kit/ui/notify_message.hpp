#pragma once
// NotifyMessage: the toast on the notify layer, shown with its text as data
// (a std::string or a C string). Every show takes its own line from the
// authored messagePool, under the notify and drawn above the older lines, and
// restarts the hide timer: the notify hides `hideAfterDuration` seconds after
// its last show. Hiding clears the pool's idle lines; lines still running go
// on hidden with the notify and come back to the pool when they end.

#include <string>

#include "engine/tasks/task.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/ui/base_notify.hpp"
#include "kit/ui/ui_message.hpp"

namespace ZIDeroRor::UI {

class NotifyMessage : public BaseNotify {
 public:
  // Every toast shown, with its text (also one shown while another shows).
  static inline MulticastEvent<const std::string&> OnToastShown;

  engine::Handle<UIMessagePool> messagePool;
  float hideAfterDuration = 2;

  void Show(std::any data) override;
  void Hide() override;
  // Replaces the pending hide timer: hides `delay` seconds from now.
  engine::Task<void> HideAfter(float delay);
  // The text of the newest toast.
  const std::string& Message() const { return lastMessage_; }

 private:
  int timer_ = 0;  // which hide timer is the pending one
  std::string lastMessage_;
};

}  // namespace ZIDeroRor::UI
