/*
 * Init turns the SDK's callback for the instance id into a task the game can await, and Log passes
 * events on to the SDK.
 */
#include "kit/services/tracking_events.hpp"

#include <memory>

#include "engine/tasks/awaitables.hpp"
#include "engine/tasks/completion_source.hpp"
#include "engine/tasks/main_queue.hpp"
#include "kit/services/analytics_service_initializer.hpp"

namespace ZIDeroRor {

engine::Task<void> AnalyticsTrackingEvents::Init() {
  if (!AnalyticsServiceInitializer::IsInitialized()) co_return;
  engine::sdk::Analytics::SetAnalyticsCollectionEnabled(true);
  auto received = std::make_shared<engine::CompletionSource<void>>();
  // Taken here, on the caller's thread, because the callback below runs on the SDK's thread.
  std::shared_ptr<engine::MainQueue> queue = engine::MainQueue::Current();
  engine::sdk::Analytics::GetAnalyticsInstanceIdAsync([queue, received](std::string id) {
    // The SDK's thread: nothing of the game is touched here.
    if (!queue) return;
    // Store, announce, complete, in this order: listeners and the code awaiting Init both find the
    // id already set.
    queue->Post([received, id = std::move(id)] {
      AnalyticsInstanceId = id;
      OnGetAnalyticsInstanceId.Invoke(id);
      received->TrySetResult();
    });
  });
  co_await received->task();
}

void AnalyticsTrackingEvents::Log(const std::string& eventName,
                                  const std::optional<std::vector<engine::sdk::Parameter>>& parameters) {
  if (!AnalyticsServiceInitializer::IsInitialized()) return;
  // An empty list still takes the overload with parameters; only an absent one takes the other.
  if (parameters)
    engine::sdk::Analytics::LogEvent(eventName, *parameters);
  else
    engine::sdk::Analytics::LogEvent(eventName);
}

engine::Task<void> VendorTrackingEvents::Init() { co_await engine::Yield(); }

}  // namespace ZIDeroRor
