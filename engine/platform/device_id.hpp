#pragma once
// The device: a stable id standing in for the phone's platform id (the
// Android id the leaderboard uses as the player's identity). It is made once,
// 16 lower-case hex digits from the system's random source, and kept in the
// file "device_id" of the data folder, so it survives restarts and changes
// only when the data folder is cleared. A file that is missing, unreadable or
// not such an id is replaced by a new id (logged). Tests inject a fixed id
// with SetOverride.
// Leaves out: vibrator, review prompt, store page, vendor services (nothing
// asks for them yet). The id is a copy owned by the caller. Thread-safe.

#include <optional>
#include <string>

namespace engine::platform {

class DeviceId {
 public:
  static constexpr const char* kFileName = "device_id";

  // The id kept for the current data folder, made and stored on first use.
  static std::string Get();
  // A fixed id returned by Get instead of the stored one; none goes back to it.
  static void SetOverride(std::optional<std::string> id);
  // Forgets the id read into memory; the next Get reads the file again.
  static void Reload();
};

}  // namespace engine::platform
