#pragma once
// MulticastEvent<Args...>: an event held by its owner, with the semantics game
// code expects of one: handlers run in the order added; adding one twice makes
// it run twice; Remove takes out its last occurrence (nothing when absent); a
// raise runs the handler list as it stood when the raise began, so handlers
// that add or remove handlers change only later raises. A handler that throws
// stops the raise and the failure goes to the raiser.
//
// Handlers are Listeners (owner plus operation, removable by making the same
// pair again) or plain callables, which are removed by the id Add returns.

#include <functional>
#include <memory>
#include <vector>

#include "kit/core/listener.hpp"

template <typename... Args>
class MulticastEvent {
 public:
  using Handler = Listener<void(Args...)>;
  using HandlerId = std::uint64_t;

  void Add(Handler handler) {
    if (handler) Append({handler, [handler](Args... args) { handler(args...); }, 0});
  }
  HandlerId Add(std::function<void(Args...)> callable) {
    const HandlerId id = nextId_++;
    Append({Handler{}, std::move(callable), id});
    return id;
  }
  void Remove(Handler handler) {
    RemoveLast([&](const Entry& e) { return e.id == 0 && e.identity == handler; });
  }
  void Remove(HandlerId id) {
    RemoveLast([&](const Entry& e) { return e.id == id; });
  }
  void Clear() { entries_ = std::make_shared<const std::vector<Entry>>(); }

  bool HasHandlers() const { return !entries_->empty(); }
  std::size_t Count() const { return entries_->size(); }

  void Invoke(Args... args) const {
    const std::shared_ptr<const std::vector<Entry>> snapshot = entries_;
    for (const Entry& entry : *snapshot) entry.call(args...);
  }

 private:
  struct Entry {
    Handler identity;
    std::function<void(Args...)> call;
    HandlerId id;
  };

  // Copy-on-write, so a raise keeps its own list whatever its handlers change.
  void Append(Entry entry) {
    auto next = std::make_shared<std::vector<Entry>>(*entries_);
    next->push_back(std::move(entry));
    entries_ = std::move(next);
  }
  template <typename Match>
  void RemoveLast(Match match) {
    for (std::size_t i = entries_->size(); i-- > 0;) {
      if (match((*entries_)[i])) {
        auto next = std::make_shared<std::vector<Entry>>(*entries_);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        entries_ = std::move(next);
        return;
      }
    }
  }

  std::shared_ptr<const std::vector<Entry>> entries_ = std::make_shared<const std::vector<Entry>>();
  HandlerId nextId_ = 1;
};
