#pragma once
// Prefs: the player's key-value preferences (small flags and values that must
// survive a restart): 32-bit ints, floats and UTF-8 texts by key, one type per
// key. They live in memory and in ONE file, "prefs.json" in the data folder, a
// flat JSON object (an int as a JSON integer, a float always with a fraction
// part, a text as a string). Every change is handed to the background writer
// at once (a game that is killed keeps its flags); Save() also waits until the
// file is written. The prefs load on first use and load again when the data
// folder changes. A damaged file is logged as an error and kept aside as
// "prefs.json.damaged-<n>"; the prefs then start empty.
// Reading a key as another type than it holds gives the default. A float that
// is not finite, or a key or text that is not valid UTF-8, is refused with an
// error. Leaves out: encryption, several files. Main thread (guarded anyway).

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes now and waits for the write (and for every other queued write).
  static void Save();

  // Forgets what is in memory; the next use reads the file again.
  static void Reload();
  static std::filesystem::path FilePath();
};

}  // namespace engine
