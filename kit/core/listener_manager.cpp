/*
 * Holds the bus code that needs no template argument: the argument-free asynchronous pass, the
 * shared instance and the wrong-kind report.
 */
#include "kit/core/listener_manager.hpp"

#include "engine/core/log.hpp"

engine::Task<void> ListenerGroupAsync<void>::BroadcastAsync(std::shared_ptr<ListenerGroupAsync> group) {
  // Refers to the group without owning it; the coroutine's `group` parameter keeps the list alive
  // while a listener is suspended.
  Pass pass(*group);
  for (std::size_t i = 0; i < pass.Count(); ++i) {
    const auto listener = pass.At(i);
    if (listener) co_await listener();
  }
}

ListenerManager& ListenerManager::Instance() {
  static ListenerManager* const instance = new ListenerManager();
  return *instance;
}

engine::Task<void> ListenerManager::BroadcastAsync(ListenType key) {
  auto found = m_AsyncObserversDict.find(key);
  if (found == m_AsyncObserversDict.end()) return engine::CompletedTask();
  // A shared pointer, since the returned task may still be walking the group frames later.
  auto group = std::dynamic_pointer_cast<ListenerGroupAsync<>>(found->second);
  if (!group) {
    ReportKindMismatch(ListenerGroupAsync<>::KindName());
    return engine::CompletedTask();
  }
  return ListenerGroupAsync<>::BroadcastAsync(std::move(group));
}

void ListenerManager::ReportKindMismatch(const std::string& expectedKind) {
  engine::Log::Error("igroup is not of type " + expectedKind);
}
