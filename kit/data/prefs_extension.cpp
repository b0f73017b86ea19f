#include "kit/data/prefs_extension.hpp"

namespace PrefsExtension {

bool GetBool(std::string_view key, bool defaultValue) {
  return engine::Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SetBool(std::string_view key, bool value) { engine::Prefs::SetInt(key, value ? 1 : 0); }

void RemoveKey(std::string_view key) {
  engine::Log::Info("Remove key: " + std::string(key));
  engine::Prefs::DeleteKey(key);
}

}  // namespace PrefsExtension
