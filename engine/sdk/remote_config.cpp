/*
 * Keeps text values in one shared state with three layers: code defaults, active values, and a
 * fetched set waiting for activation. FetchAsync reads the JSON file into the waiting set,
 * ActivateAsync moves that set over the active one, and GetValue looks in the active layer before
 * the defaults. Text becomes a number or a boolean only when a ConfigValue is asked for it. A test
 * can steer one fetch through a script that the fetch uses up.
 */
#include "engine/sdk/remote_config.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <memory>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/io/assets_folder.hpp"
#include "engine/io/background_writer.hpp"
#include "engine/io/settings.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tasks/completion_source.hpp"
#include "engine/time/device_clock.hpp"

namespace engine::sdk {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

struct State {
  Values defaults;
  Values active;
  std::optional<Values> fetched;  // fetched and not yet activated
  ConfigInfo info;
  std::optional<FetchScript> script;
  bool toldNoFile = false;  // a build without remote values says so once
};

State& Current() {
  static State state;
  return state;
}

Values ValuesOf(const json::Json& object) {
  Values values;
  for (auto it = object.begin(); it != object.end(); ++it) {
    // dump() on a text member would keep its quotes and escapes, so text is taken with get
    // instead.
    values[it.key()] = it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
  }
  return values;
}

// The store's values; none (logged) when it cannot be read.
Task<std::optional<Values>> ReadStore() {
  const std::optional<std::string> setting = Settings::Text(RemoteConfig::kFileSetting);
  if (!setting || setting->empty()) {
    // The shipped default: the game runs on its own values, nothing is wrong.
    if (!std::exchange(Current().toldNoFile, true))
      Log::Info("Remote config: no values file is set (" + std::string(RemoteConfig::kFileSetting) + ")");
    co_return std::nullopt;
  }
  std::filesystem::path file = *setting;
  if (file.is_relative()) file = AssetsFolder::Path() / file;
  ReadResult<Bytes> read = co_await ReadFileBytesAsync(file);
  if (!read.Ok()) {
    Log::Error("Remote config: cannot read the values file: " + read.error);
    co_return std::nullopt;
  }
  json::Json parsed;
  try {
    parsed = json::Parse(std::string_view(reinterpret_cast<const char*>(read.data.data()), read.data.size()));
  } catch (const json::JsonError& error) {
    Log::Error("Remote config: the values file " + file.string() + " is not valid JSON: " + error.what());
    co_return std::nullopt;
  }
  if (!parsed.is_object()) {
    Log::Error("Remote config: the values file " + file.string() + " is not a JSON object");
    co_return std::nullopt;
  }
  co_return ValuesOf(parsed);
}

// Nothing completes this source; the token's callback is its only end, so with a default token the
// wait has none.
Task<void> NeverComplete(CancellationToken token) {
  auto source = std::make_shared<CompletionSource<void>>();
  // Held in a named local across the await, because the registration's destructor would remove the
  // callback.
  CancellationRegistration registration = token.Register([source] { source->TrySetCanceled(); });
  co_await source->task();
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The unsigned char parameter matters: std::tolower is undefined for the negative values a plain
  // char can hold.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

}  // namespace

std::int64_t ConfigValue::LongValue() const {
  std::int64_t value = 0;
  const char* begin = text_.data();
  const char* end = begin + text_.size();
  // std::from_chars does not accept a leading plus, so it is stepped over here: "+5" reads as 5.
  if (begin != end && *begin == '+') ++begin;
  const auto [last, error] = std::from_chars(begin, end, value);
  // Parsing stops at the first character that does not fit, so last != end refuses "4x" and "1.5";
  // 9223372036854775808 is out of range and comes back as an error code.
  if (begin == end || error != std::errc() || last != end) throw ConfigValueError("not a 64-bit integer");
  return value;
}

double ConfigValue::DoubleValue() const {
  double value = 0;
  const char* begin = text_.data();
  const char* end = begin + text_.size();
  if (begin != end && *begin == '+') ++begin;
  const auto [last, error] = std::from_chars(begin, end, value);
  // std::from_chars reads "nan" and "inf" as valid doubles, hence the extra test for a finite
  // value.
  if (begin == end || error != std::errc() || last != end || !std::isfinite(value))
    throw ConfigValueError("not a number");
  return value;
}

bool ConfigValue::BooleanValue() const {
  const std::string lower = Lower(text_);
  for (const char* yes : {"1", "true", "t", "yes", "y", "on"})
    if (lower == yes) return true;
  // The empty text is listed so that a missing key reads as false, whereas LongValue and
  // DoubleValue throw for it.
  for (const char* no : {"0", "false", "f", "no", "n", "off", ""})
    if (lower == no) return false;
  throw ConfigValueError("not a boolean");
}

Task<void> RemoteConfig::SetDefaultsAsync(std::map<std::string, std::string> defaults) {
  Current().defaults = Values(defaults.begin(), defaults.end());
  co_await Yield();
}

Task<void> RemoteConfig::FetchAsync(double cacheExpirationSeconds, CancellationToken token) {
  const DateTime now = DeviceClock::Current()->UtcNow();
  {
    const ConfigInfo& info = Current().info;
    // An age of 600 s against an expiration of 3600 returns here and leaves a waiting script for a
    // later fetch. After a failed fetch the status is not Success, so the next call goes on
    // whatever the age.
    if (info.LastFetchStatus == FetchStatus::Success &&
        (now - info.FetchTime).TotalSeconds() < cacheExpirationSeconds) {
      co_return;  // still fresh
    }
  }
  // The script is taken and cleared before the first wait, so it steers one fetch and an
  // overlapping one does not see it.
  const FetchScript script = Current().script.value_or(FetchScript{});
  Current().script.reset();
  std::optional<Values> values;
  if (script.outcome == FetchScript::Outcome::Succeed) values = co_await ReadStore();
  if (script.delayMs > 0) co_await Delay(script.delayMs, true, token);
  if (script.outcome == FetchScript::Outcome::Never) co_await NeverComplete(token);
  // ReadStore takes no token, so a cancellation during the read is noticed here, before the status
  // or the fetched values change.
  token.ThrowIfCancellationRequested();
  State& state = Current();
  if (!values) {
    // Only the status changes: FetchTime and an earlier fetched set not yet activated stay as they
    // were.
    state.info.LastFetchStatus = FetchStatus::Failure;
    throw std::runtime_error("Remote config: the fetch failed");
  }
  state.fetched = std::move(values);
  state.info = ConfigInfo{FetchStatus::Success, DeviceClock::Current()->UtcNow()};
}

Task<bool> RemoteConfig::ActivateAsync(CancellationToken token) {
  // A cancelled token throws from this wait, which leaves the fetched set in place for a later
  // activation.
  co_await Yield(token);
  State& state = Current();
  // An empty JSON object still counts as fetched: the optional holds an empty map, so the active
  // values are emptied and the result is true.
  if (!state.fetched) co_return false;
  state.active = std::move(*state.fetched);
  // Moving the map out leaves the optional engaged; without the reset the next activation would
  // report true and overwrite the active values with the moved-from map.
  state.fetched.reset();
  co_return true;
}

ConfigInfo RemoteConfig::Info() { return Current().info; }

ConfigValue RemoteConfig::GetValue(std::string_view key) {
  const State& state = Current();
  if (const auto found = state.active.find(key); found != state.active.end()) return ConfigValue(found->second);
  if (const auto found = state.defaults.find(key); found != state.defaults.end()) return ConfigValue(found->second);
  return ConfigValue();
}

// Lists active keys first, then the defaults not among them, so a key in both layers appears once.
// Each part is sorted, the whole list is not.
std::vector<std::string> RemoteConfig::Keys() {
  std::vector<std::string> keys;
  for (const auto& [key, value] : Current().active) keys.push_back(key);
  for (const auto& [key, value] : Current().defaults)
    if (!Current().active.contains(key)) keys.push_back(key);
  return keys;
}

void RemoteConfig::ScriptNextFetch(FetchScript script) { Current().script = script; }

void RemoteConfig::SetValues(const json::Json& values) {
  State& state = Current();
  state.active = values.is_object() ? ValuesOf(values) : Values{};
  // A set still waiting is dropped, or a later activation would replace the values given here.
  state.fetched.reset();
  state.info = ConfigInfo{FetchStatus::Success, DeviceClock::Current()->UtcNow()};
}

void RemoteConfig::Reset() { Current() = State{}; }

}  // namespace engine::sdk
