/*
 * Keeps one process-wide State that the Analytics functions read and change, and mirrors events
 * and user properties to a file of JSON lines through AppendEventLine. Events pass the collection
 * switch first, then go to the file and to the in-memory log. The instance id is made on first
 * request and kept until Reset replaces the whole State.
 */
#include "engine/sdk/analytics.hpp"

#include <random>
#include <thread>

#include "engine/sdk/event_file.hpp"
#include "engine/tasks/awaitables.hpp"

namespace engine::sdk {
namespace {

struct State {
  DependencyStatus dependencyStatus = DependencyStatus::Available;
  bool collectionEnabled = true;
  std::vector<LoggedEvent> logged;
  std::map<std::string, std::string> userProperties;
  std::string instanceId;
};

State& Current() {
  static State state;
  return state;
}

std::string NewInstanceId() {
  std::random_device device;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  // Each draw modulo 16 picks one digit: a draw of 27 gives index 11, which is 'b'.
  for (int i = 0; i < 32; ++i) id += kHex[device() % 16];
  return id;
}

json::Json ValueOf(const Parameter& parameter) {
  return std::visit([](const auto& value) { return json::Json(value); }, parameter.value);
}

}  // namespace

const char* ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "UnavailableOther";
}

Task<DependencyStatus> Analytics::CheckAndFixDependenciesAsync() {
  co_await Yield();
  // Read after the yield, so a status set while the check is pending is the one reported.
  co_return Current().dependencyStatus;
}

void Analytics::SetDependencyStatus(DependencyStatus status) { Current().dependencyStatus = status; }

void Analytics::LogEvent(const std::string& name, std::vector<Parameter> parameters) {
  State& state = Current();
  if (!state.collectionEnabled) return;
  json::Json values = json::Json::object();
  // The object holds one value per name, so a repeated name keeps its last value in the file line,
  // while Logged keeps every parameter.
  for (const Parameter& parameter : parameters) values[parameter.name] = ValueOf(parameter);
  AppendEventLine(kFileSetting, json::Json{{"event", name}, {"parameters", std::move(values)}});
  state.logged.push_back({name, std::move(parameters)});
}

// Does not consult the collection switch. Setting a name again appends another line but replaces
// the value in memory.
void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
  AppendEventLine(kFileSetting, json::Json{{"user_property", name}, {"value", value}});
  Current().userProperties[name] = value;
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) { Current().collectionEnabled = enabled; }

bool Analytics::IsCollectionEnabled() { return Current().collectionEnabled; }

// The join blocks the caller until the callback ends, so a callback that waits for the calling
// thread would never finish. The thread works on its own copy of the id, not on State.
void Analytics::GetAnalyticsInstanceIdAsync(std::function<void(std::string)> callback) {
  State& state = Current();
  if (state.instanceId.empty()) state.instanceId = NewInstanceId();
  // Answered on a thread of its own, as the real SDK does; joined before
  // returning so what the callback posts is already queued.
  std::thread([id = state.instanceId, callback = std::move(callback)] { callback(id); }).join();
}

const std::vector<LoggedEvent>& Analytics::Logged() { return Current().logged; }

const std::map<std::string, std::string>& Analytics::UserProperties() { return Current().userProperties; }

void Analytics::Reset() {
  Current() = State{};
}

}  // namespace engine::sdk
