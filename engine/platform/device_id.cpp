/*
 * Answers with a device id from the first source that has one: the override, the copy in memory,
 * the file in the data folder, or a new id that is then written to that file. The globals share
 * one mutex, which Get holds through the file work as well, so two threads asking at once cannot
 * each make an id.
 */
#include "engine/platform/device_id.hpp"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <random>

#include "engine/core/log.hpp"
#include "engine/io/data_folder.hpp"
#include "engine/io/files.hpp"

namespace engine::platform {
namespace {

std::mutex g_mutex;
std::optional<std::string> g_override;
std::string g_cached;
std::filesystem::path g_cachedFolder;

constexpr std::size_t kIdLength = 16;

bool IsId(const std::string& text) {
  return text.size() == kIdLength &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string MakeId() {
  // Not the game's seeded generator: the id must differ between devices.
  std::random_device source;
  std::uniform_int_distribution<int> digit(0, 15);
  std::string id;
  for (std::size_t i = 0; i < kIdLength; ++i) id += "0123456789abcdef"[digit(source)];
  return id;
}

std::string LoadOrCreate(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / DeviceId::kFileName;
  ReadResult<std::string> read = ReadFileText(file);
  if (read.Ok()) {
    // The id is stored with a newline, which would fail the exact length test in IsId, so trailing
    // line ends and spaces are cut first.
    std::string text = read.data;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    if (IsId(text)) return text;
    Log::Warning("The device id file " + file.string() + " holds no valid id; making a new one");
  } else if (read.status == ReadStatus::Failed) {
    Log::Warning("Cannot read the device id (" + read.error + "); making a new one");
  }
  std::string id = MakeId();
  // A failed write is only logged: the id is still returned, and Get keeps it in memory.
  if (WriteResult written = WriteFileAtomic(file, id + "\n"); !written.Ok()) {
    Log::Error("Cannot keep the device id: " + written.error);
  }
  return id;
}

}  // namespace

std::string DeviceId::Get() {
  const std::filesystem::path folder = DataFolder::Path();
  std::lock_guard lock(g_mutex);
  if (g_override) return *g_override;
  // The cached id belongs to one folder, so a changed data folder forces a new load.
  if (g_cached.empty() || g_cachedFolder != folder) {
    g_cached = LoadOrCreate(folder);
    g_cachedFolder = folder;
  }
  return g_cached;
}

void DeviceId::SetOverride(std::optional<std::string> id) {
  std::lock_guard lock(g_mutex);
  g_override = std::move(id);
}

void DeviceId::Reload() {
  std::lock_guard lock(g_mutex);
  g_cached.clear();
  g_cachedFolder.clear();
}

}  // namespace engine::platform
