/*
 * Appends one JSON record as a line to the file a setting names, reading the setting and opening
 * the file afresh on every call, so a changed setting takes effect with the next record.
 */
#include "engine/sdk/event_file.hpp"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/core/log.hpp"
#include "engine/io/data_folder.hpp"
#include "engine/io/settings.hpp"

namespace engine::sdk {

void AppendEventLine(std::string_view fileSetting, const json::Json& record) {
  const std::optional<std::string> setting = Settings::Text(fileSetting);
  if (!setting || setting->empty()) return;
  std::filesystem::path file = *setting;
  if (file.is_relative()) file = DataFolder::Path() / file;
  std::ofstream out(file, std::ios::app | std::ios::binary);
  out << json::Dump(record) << '\n';
  // Flushed so that a write error shows up in the check below.
  out.flush();
  if (!out) {
    static std::set<std::string> reported;
    if (reported.insert(file.string()).second) Log::Error("SDK events: cannot append to " + file.string());
  }
}

}  // namespace engine::sdk
