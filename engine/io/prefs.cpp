/*
 * Holds the preferences as one JSON object in memory and queues the whole of it for writing after
 * a change. Getters and setters reach it through Values(), which loads again when the data
 * folder's path differs from the one last loaded. The values and that path are shared by all
 * threads and used under g_mutex. Setters return once the write is queued; Save() also waits for
 * the queue to drain.
 */
#include "engine/io/prefs.hpp"

#include <cmath>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/io/background_writer.hpp"
#include "engine/io/data_folder.hpp"
#include "engine/io/files.hpp"
#include "engine/json/value.hpp"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.json";

std::recursive_mutex g_mutex;
json::Json g_values = json::Json::object();
std::filesystem::path g_loadedFrom;  // the file the values came from; empty: not loaded

// Dumping applies the same check that WriteOut will meet: text that is not UTF-8, once stored,
// would make each later dump of the values throw.
bool IsValidUtf8(std::string_view text) {
  try {
    (void)json::Json(std::string(text)).dump();
    return true;
  } catch (const json::Json::type_error&) {
    return false;
  }
}

// Why a file cannot be taken as prefs; none when it can. Keeps the file's
// content out of the message: a pref may hold something private.
std::optional<std::string> Problem(const json::Json& parsed) {
  if (!parsed.is_object()) return "it is not a JSON object";
  for (auto it = parsed.begin(); it != parsed.end(); ++it) {
    const json::Json& value = it.value();
    // The unsigned test is needed because 18446744073709551615 read as a signed 64-bit number
    // becomes -1, which would pass both range checks.
    const bool isInt = value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                       value.get<std::int64_t>() <= std::numeric_limits<int>::max() &&
                       !(value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<int>::max());
    // One bool, null, array or nested object is enough to refuse the whole file.
    if (!isInt && !value.is_number_float() && !value.is_string()) {
      return "the value of '" + it.key() + "' is not an int, a float or a text";
    }
  }
  return std::nullopt;
}

void KeepAside(const std::filesystem::path& file, const std::string& problem) {
  const KeptAside aside = KeepDamagedFileAside(file);
  if (!aside.error.empty()) {
    Log::Error("The preferences file " + file.string() + " is damaged (" + problem +
               ") and cannot be kept aside: " + aside.error + "; starting with empty preferences");
  } else {
    Log::Error("The preferences file " + file.string() + " is damaged (" + problem + "); kept as " +
               aside.path.filename().string() + ", starting with empty preferences");
  }
}

void LoadFrom(const std::filesystem::path& file) {
  g_values = json::Json::object();
  // Set before the read, so each early return below leaves empty preferences tied to this file,
  // and the next access does not load it again.
  g_loadedFrom = file;
  // A write of this file may still be queued (the folder was left and came back).
  BackgroundWriter::Shared().Drain();
  ReadResult<std::string> text = ReadFileText(file);
  if (text.status == ReadStatus::Missing) return;
  if (!text.Ok()) {
    // Moved away now, because the next change writes to this same path.
    KeepAside(file, text.error);
    return;
  }
  json::Json parsed;
  try {
    parsed = json::Parse(text.data);
  } catch (const json::JsonError&) {
    KeepAside(file, "it is not valid JSON");
    return;
  }
  if (std::optional<std::string> problem = Problem(parsed)) {
    KeepAside(file, *problem);
    return;
  }
  g_values = std::move(parsed);
}

// The values of the current data folder, loaded when it changed.
json::Json& Values() {
  const std::filesystem::path file = Prefs::FilePath();
  // After Reload(), as at the start, g_loadedFrom is empty and differs from the file's path, which
  // forces a load.
  if (g_loadedFrom != file) LoadFrom(file);
  return g_values;
}

// Writes to the file the values came from, not to the current FilePath(), so a folder switched in
// between does not receive the old folder's values.
void WriteOut() { BackgroundWriter::Shared().Write(g_loadedFrom, std::string_view(g_values.dump())); }

// The pointer leads into g_values: use it under the lock, and not after a change or a reload.
const json::Json* Find(std::string_view key) {
  json::Json& values = Values();
  const auto it = values.find(std::string(key));
  return it == values.end() ? nullptr : &*it;
}

void Set(std::string_view key, json::Json value) {
  if (!IsValidUtf8(key)) {
    Log::Error("Prefs: a key that is not valid UTF-8 was refused");
    return;
  }
  Values()[std::string(key)] = std::move(value);
  WriteOut();
}

}  // namespace

std::filesystem::path Prefs::FilePath() { return DataFolder::Path() / kFileName; }

int Prefs::GetInt(std::string_view key, int defaultValue) {
  std::lock_guard lock(g_mutex);
  const json::Json* value = Find(key);
  // get<int> does not cut the number short: integers from the file passed the range check in
  // Problem, and the others came in through SetInt.
  return value != nullptr && value->is_number_integer() ? value->get<int>() : defaultValue;
}

void Prefs::SetInt(std::string_view key, int value) {
  std::lock_guard lock(g_mutex);
  Set(key, value);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
  std::lock_guard lock(g_mutex);
  const json::Json* value = Find(key);
  // Types are not converted: after SetInt of 3, GetFloat gives the default. A float of 3 is
  // written as 3.0 and so is still a float when read back.
  return value != nullptr && value->is_number_float() ? static_cast<float>(value->get<double>()) : defaultValue;
}

void Prefs::SetFloat(std::string_view key, float value) {
  // JSON has no NaN or infinity; they would be dumped as null, and Problem would then refuse the
  // whole file at the next load.
  if (!std::isfinite(value)) {
    Log::Error("Prefs: the float for '" + std::string(key) + "' is not finite and was refused");
    return;
  }
  std::lock_guard lock(g_mutex);
  // Each float is exact as a double, so GetFloat's cast gives back the same value.
  Set(key, static_cast<double>(value));
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  std::lock_guard lock(g_mutex);
  const json::Json* value = Find(key);
  return value != nullptr && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  if (!IsValidUtf8(value)) {
    Log::Error("Prefs: the text for '" + std::string(key) + "' is not valid UTF-8 and was refused");
    return;
  }
  std::lock_guard lock(g_mutex);
  Set(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) {
  std::lock_guard lock(g_mutex);
  return Find(key) != nullptr;
}

void Prefs::DeleteKey(std::string_view key) {
  std::lock_guard lock(g_mutex);
  // Removing an absent key changes nothing and queues no write.
  if (Values().erase(std::string(key)) > 0) WriteOut();
}

void Prefs::DeleteAll() {
  std::lock_guard lock(g_mutex);
  // Values() runs first, so a damaged file is set aside and g_loadedFrom is set before the empty
  // object is written.
  Values() = json::Json::object();
  WriteOut();
}

void Prefs::Save() {
  {
    std::lock_guard lock(g_mutex);
    // Called for its load: after Reload() g_loadedFrom is empty, and WriteOut needs it as its
    // target.
    Values();
    WriteOut();
  }
  // Drained after the lock is released, so other threads can use the preferences during the wait.
  BackgroundWriter::Shared().Drain();
}

void Prefs::Reload() {
  std::lock_guard lock(g_mutex);
  // Only marks the values as stale. The next access reads the file, after LoadFrom has drained the
  // writes still queued.
  g_loadedFrom.clear();
}

}  // namespace engine
