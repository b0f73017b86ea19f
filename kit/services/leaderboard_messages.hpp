#pragma once
// The records the leaderboard feature exchanges with its server. Numbers are
// JSON numbers; `metadata` is free-form and left out of the engine utility's
// form.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "engine/time/date_time.hpp"

namespace QDAPI {

struct GetLeaderBoardBodyDataRequest {
  std::string packageName;
  std::string country = "GLOBAL";
  std::string schedule = "monthly";
};

struct PutScoreToLeaderBoardData {
  std::string deviceId;
  std::string platform = "android";
  std::string packageName;
  std::string country;
  std::string name;
  int score = 0;
  std::int64_t timestamp = 0;  // UTC Unix milliseconds
};

struct LeaderBoardDataResponse {
  std::vector<PutScoreToLeaderBoardData> data;
};

struct SyncPlayerDataRequest {
  std::string deviceId;
  std::string platform = "android";
  std::string packageName;
  std::string data;  // the caller's JSON text
  std::int64_t version = 0;
  std::int64_t timestamp = 0;  // UTC Unix milliseconds
};

// In the server's answer `data` is empty or hex AES-256-ECB ciphertext whose
// plain text is another SyncPlayerDataResponse (CryptoHelper::Decrypt).
struct SyncPlayerDataResponse {
  std::int64_t version = 0;
  std::string data;
};

VELMORA_FIELDS(GetLeaderBoardBodyDataRequest, packageName, country, schedule)
VELMORA_FIELDS(PutScoreToLeaderBoardData, deviceId, platform, packageName, country, name, score, timestamp)
VELMORA_FIELDS(LeaderBoardDataResponse, data)
VELMORA_FIELDS(SyncPlayerDataRequest, deviceId, platform, packageName, data, version, timestamp)
VELMORA_FIELDS(SyncPlayerDataResponse, version, data)

// What the client reads back: texts are cleaned and cut by the API client
// before these are read; numbers and lists are bounded here. A board shows
// its first hundred rows; a score is a level, never negative; a cloud copy
// is two records of under a megabyte each, in hex.
inline constexpr long double kLastUnixMilliseconds =
    engine::DateTime::MaxTicks / 10000 - engine::DateTime::UnixEpochDays * 86400000LL;
VELMORA_RANGES(PutScoreToLeaderBoardData, (score, 0, engine::json::kAnyAmount), (timestamp, 0, kLastUnixMilliseconds))
VELMORA_RANGES(LeaderBoardDataResponse, (data, 0, 1000))
VELMORA_RANGES(SyncPlayerDataResponse, (version, 0, 9223372036854775807.0L), (data, 0, 4 << 20))

}  // namespace QDAPI
