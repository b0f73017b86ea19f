#include "engine/sdk/remote_config.hpp"

#include <filesystem>
#include <map>

#include "engine/core/log.hpp"
#include "engine/io/assets_folder.hpp"
#include "engine/io/background_writer.hpp"
#include "engine/io/settings.hpp"
#include "engine/tasks/completion_source.hpp"

namespace engine::sdk {
namespace {

struct State {
  std::map<std::string, std::string, std::less<>> values;
  bool fetched = false;
  CompletionSource<void> firstFetch;
};

State& Current() {
  static State state;
  return state;
}

std::map<std::string, std::string, std::less<>> ValuesOf(const json::Json& object) {
  std::map<std::string, std::string, std::less<>> values;
  for (auto it = object.begin(); it != object.end(); ++it) {
    values[it.key()] = it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
  }
  return values;
}

void Complete(std::map<std::string, std::string, std::less<>> values) {
  State& state = Current();
  state.values = std::move(values);
  state.fetched = true;
  state.firstFetch.TrySetResult();
}

}  // namespace

Task<bool> RemoteConfig::FetchAsync() {
  const std::optional<std::string> setting = Settings::Text(kFileSetting);
  if (!setting || setting->empty()) {
    Log::Warning("Remote config: no values file is set (" + std::string(kFileSetting) + "); no remote values");
    Complete({});
    co_return false;
  }
  std::filesystem::path file = *setting;
  if (file.is_relative()) file = AssetsFolder::Path() / file;
  ReadResult<Bytes> read = co_await ReadFileBytesAsync(file);
  if (!read.Ok()) {
    Log::Error("Remote config: cannot read the values file: " + read.error);
    Complete({});
    co_return false;
  }
  json::Json parsed;
  try {
    parsed = json::Parse(std::string_view(reinterpret_cast<const char*>(read.data.data()), read.data.size()));
  } catch (const json::JsonError& error) {
    Log::Error("Remote config: the values file " + file.string() + " is not valid JSON: " + error.what());
    Complete({});
    co_return false;
  }
  if (!parsed.is_object()) {
    Log::Error("Remote config: the values file " + file.string() + " is not a JSON object");
    Complete({});
    co_return false;
  }
  Complete(ValuesOf(parsed));
  co_return true;
}

bool RemoteConfig::IsFetched() { return Current().fetched; }

Task<void> RemoteConfig::WhenFetched() { return Current().firstFetch.task(); }

std::optional<std::string> RemoteConfig::GetValue(std::string_view key) {
  const auto& values = Current().values;
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

std::vector<std::string> RemoteConfig::Keys() {
  std::vector<std::string> keys;
  for (const auto& [key, value] : Current().values) keys.push_back(key);
  return keys;
}

void RemoteConfig::SetValues(const json::Json& values) {
  Complete(values.is_object() ? ValuesOf(values) : std::map<std::string, std::string, std::less<>>{});
}

void RemoteConfig::Reset() {
  State& state = Current();
  state.values.clear();
  state.fetched = false;
  state.firstFetch = CompletionSource<void>();
}

}  // namespace engine::sdk
