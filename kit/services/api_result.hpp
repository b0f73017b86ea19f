#pragma once
// The outcome records of the leaderboard client: an HTTP failure is a result
// with Success false, never an exception.

#include <cstdint>
#include <optional>
#include <string>

namespace QDAPI {

struct ApiResult {
  bool Success = false;
  std::string ResponseText;
  std::int64_t StatusCode = 0;  // the HTTP status, 0 when none came back
  std::string ErrorMessage;     // the layer's error text, then a line break and the body when there is one
};

// A typed outcome: Data is set only when the answer was read as T (the text
// operations also keep the body of a failure).
template <class T>
struct ApiResultOf {
  bool Success = false;
  std::optional<T> Data;
};

}  // namespace QDAPI
