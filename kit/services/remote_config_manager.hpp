#pragma once
// RemoteConfigManager: typed reads of remote values with defaults. Its Init
// runs one fetch-and-activate of the remote-configuration service, cancelled
// after 3 seconds, when the analytics service's dependency check succeeded;
// until Init has finished, for an empty key, or while the analytics service
// is not initialised, every getter gives its default. It reports no errors:
// a value that does not read as the type gives the default too. Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/json/json.hpp"
#include "engine/tasks/cancellation.hpp"
#include "engine/tasks/task.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/core/type_name.hpp"
#include "kit/services/iremote_config_service.hpp"

class RemoteConfigManager : public SingletonComponent<RemoteConfigManager>, public IRemoteConfigService {
 public:
  bool IsInitialized() const override { return IsInitedSingleton(); }

  std::string GetString(std::string_view configKey, std::string defaultValue) const override;
  // The 64-bit reading cut to its low 32 bits.
  std::int32_t GetInt(std::string_view configKey, std::int32_t defaultValue) const override;
  float GetFloat(std::string_view configKey, float defaultValue) const override;
  bool GetBool(std::string_view configKey, bool defaultValue) const override;

  // The value read by the JSON library (enums by name or number, nulls and
  // unknown members ignored, a member that does not read skipped). With a
  // default the value fills it in place, so members the value lacks keep the
  // default's, and the default is returned; without one it is read into a new
  // T, and an empty or JSON null value gives none. A failure is logged with
  // the type's name and its message; the default (or none) stays as it was
  // read so far.
  template <class T>
  T& Get(std::string_view configKey, T& defaultValue) const {
    const std::string text = GetString(configKey, {});
    if (!text.empty()) ReadInto(text, defaultValue);
    return defaultValue;
  }
  template <class T>
  std::optional<T> Get(std::string_view configKey) const {
    const std::string text = GetString(configKey, {});
    if (text.empty()) return std::nullopt;
    T value{};
    if (!ReadInto(text, value)) return std::nullopt;
    return value;
  }

  engine::Task<bool> RefreshAsync(double timeoutSeconds) override;
  // Whether the service's last fetch succeeded (false while the analytics
  // service is not initialised).
  bool CheckForValidCachedData() const;
  // The next fetch sets the service's defaults again.
  static void ResetDefaults() { defaultsInitialized_ = false; }

  // One fetch-and-activate: true when fresh values were activated, else
  // whether earlier fetched data is in force.
  static engine::Task<bool> FetchFromService(engine::CancellationToken token);

 protected:
  engine::Task<void> OnInited() override;

 private:
  bool CanRead(std::string_view configKey) const;

  static void LogFailure(const std::string& typeName, const char* message);

  // False when the value is JSON null or does not read at all.
  template <class T>
  static bool ReadInto(const std::string& text, T& value) {
    try {
      const engine::json::Json json = engine::json::Parse(text);
      if (json.is_null()) return false;
      ReadSkippingBadMembers(json, value);
      return true;
    } catch (const std::exception& error) {
      LogFailure(TypeName<T>::Get(), error.what());
      return false;
    }
  }

  template <class T>
  static void ReadSkippingBadMembers(const engine::json::Json& json, T& value) {
    const engine::json::LibraryReader reader;
    if constexpr (engine::json::HasFields<T> && !engine::json::HasConverter<T>) {
      if (!json.is_object()) reader.Fail("an object", json);
      std::apply(
          [&](const auto&... field) {
            (
                [&] {
                  try {
                    auto member = value.*field.member;
                    reader.ReadMember(json, field.name, member);
                    value.*field.member = std::move(member);
                  } catch (const engine::json::JsonError& error) {
                    // skipped: the member keeps the value it had
                    LogFailure(TypeName<T>::Get(), error.what());
                  }
                }(),
                ...);
          },
          engine::json::FieldsOf<T>());
    } else {
      reader.Read(json, value);
    }
  }

  static inline bool defaultsInitialized_ = false;
};
