#pragma once
// UIEvent<Args...>: the listener list of a widget (a button's click, a
// toggle's change). Listeners run in the order added; one added during a raise
// runs from the next raise on. AddListener gives an id to remove it by.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class UIEvent {
 public:
  using Id = std::uint64_t;

  Id AddListener(std::function<void(Args...)> listener) {
    auto next = std::make_shared<std::vector<Entry>>(*entries_);
    next->push_back({nextId_, std::move(listener)});
    entries_ = std::move(next);
    return nextId_++;
  }
  void RemoveListener(Id id) {
    auto next = std::make_shared<std::vector<Entry>>(*entries_);
    std::erase_if(*next, [id](const Entry& e) { return e.id == id; });
    entries_ = std::move(next);
  }
  void RemoveAllListeners() { entries_ = std::make_shared<const std::vector<Entry>>(); }
  std::size_t ListenerCount() const { return entries_->size(); }

  void Invoke(Args... args) const {
    const auto snapshot = entries_;
    for (const Entry& entry : *snapshot) entry.call(args...);
  }

 private:
  struct Entry {
    Id id;
    std::function<void(Args...)> call;
  };
  std::shared_ptr<const std::vector<Entry>> entries_ = std::make_shared<const std::vector<Entry>>();
  Id nextId_ = 1;
};

}  // namespace engine
