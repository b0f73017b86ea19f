#include "engine/io/settings.hpp"

#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "engine/core/log.hpp"
#include "engine/io/assets_folder.hpp"
#include "engine/io/files.hpp"
#include "engine/json/value.hpp"

namespace engine {
namespace {

std::mutex g_mutex;
json::Json g_values = json::Json::object();
std::filesystem::path g_loadedFrom;  // the assets folder read; empty: none yet
std::atomic<std::uint64_t> g_generation{0};

void LoadLocked() {
  const std::filesystem::path folder = AssetsFolder::Path();
  if (!g_loadedFrom.empty() && g_loadedFrom == folder) return;
  g_loadedFrom = folder;
  ++g_generation;
  g_values = json::Json::object();
  const std::filesystem::path file = folder / "settings.json";
  ReadResult<std::string> text = ReadFileText(file);
  if (text.status == ReadStatus::Missing) {
    Log::Warning("No settings file at " + file.string() + "; using no settings");
    return;
  }
  if (!text.Ok()) {
    Log::Error("Cannot read the settings: " + text.error);
    return;
  }
  json::Json parsed;
  try {
    parsed = json::Parse(text.data);
  } catch (const json::JsonError&) {
    // The parser's message quotes the text around the fault, which may be a secret.
    Log::Error("The settings file " + file.string() + " is not valid JSON; using no settings");
    return;
  }
  if (!parsed.is_object()) {
    Log::Error("The settings file " + file.string() + " is not a JSON object; using no settings");
    return;
  }
  for (auto it = parsed.begin(); it != parsed.end(); ++it) {
    if (it.value().is_string() || it.value().is_number()) {
      g_values[it.key()] = it.value();
    } else {
      Log::Error("Setting '" + it.key() + "' is neither a text nor a number; ignored");
    }
  }
}

std::optional<json::Json> Lookup(std::string_view key) {
  const std::string envName = Settings::EnvironmentName(key);
  if (const char* env = std::getenv(envName.c_str()); env != nullptr) return json::Json(std::string(env));
  std::lock_guard lock(g_mutex);
  LoadLocked();
  const auto it = g_values.find(std::string(key));
  if (it == g_values.end()) return std::nullopt;
  return *it;
}

}  // namespace

std::string Settings::EnvironmentName(std::string_view key) {
  std::string name = "VELMORA_";
  for (std::size_t i = 0; i < key.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(key[i]);
    const bool boundary = i > 0 && std::isupper(c) &&
                          (std::islower(static_cast<unsigned char>(key[i - 1])) ||
                           std::isdigit(static_cast<unsigned char>(key[i - 1])));
    if (boundary) name += '_';
    name += std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
  }
  return name;
}

std::optional<std::string> Settings::Text(std::string_view key) {
  const std::optional<json::Json> value = Lookup(key);
  if (!value) return std::nullopt;
  return value->is_string() ? value->get<std::string>() : value->dump();
}

std::string Settings::TextOr(std::string_view key, std::string fallback) {
  std::optional<std::string> value = Text(key);
  return value ? std::move(*value) : std::move(fallback);
}

std::optional<double> Settings::Number(std::string_view key) {
  const std::optional<json::Json> value = Lookup(key);
  if (!value) return std::nullopt;
  if (value->is_number()) return value->get<double>();
  const std::string text = value->get<std::string>();
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, number);
  if (ec != std::errc() || ptr != end || text.empty() || !std::isfinite(number)) {
    Log::Error("Setting '" + std::string(key) + "' is not a number");
    return std::nullopt;
  }
  return number;
}

double Settings::NumberOr(std::string_view key, double fallback) { return Number(key).value_or(fallback); }

void Settings::Reload() {
  std::lock_guard lock(g_mutex);
  g_loadedFrom.clear();
  ++g_generation;
}

std::uint64_t Settings::Generation() { return g_generation.load(); }

}  // namespace engine
