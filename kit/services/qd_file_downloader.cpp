/*
 * Runs one download attempt as a coroutine that turns its outcome into an Attempt, which Download
 * reports as it is and TryDownloadUntilSuccess uses to choose between stopping and trying again.
 * The steps go from address check to transfer, checksum and storing, so the target path is touched
 * only once the bytes have passed the earlier steps.
 */
#include "kit/services/qd_file_downloader.hpp"

#include "engine/core/log.hpp"
#include "engine/crypto/crypto.hpp"
#include "engine/io/files.hpp"
#include "engine/tasks/awaitables.hpp"

namespace {

// status stays 0 when the request was refused unsent; error is the tail of the line the callers
// log and is empty on success.
struct Attempt {
  engine::WebResult result;
  long status;
  std::string error;
};

// Takes its arguments by value, since references could dangle while the coroutine is suspended.
engine::Task<Attempt> DownloadOnce(std::string url, std::filesystem::path filePath, std::string expectedMd5, int timeoutSeconds) {
  if (!engine::WebRequest::IsSecureOrLoopback(url)) {
    co_return Attempt{engine::WebResult::DataProcessingError, 0, "the address must use https"};
  }
  engine::WebRequest request = engine::WebRequest::Get(std::move(url));
  request.SetTimeout(timeoutSeconds);
  const engine::WebResponse response = co_await request.Send();
  if (!response.Succeeded()) co_return Attempt{response.result, response.responseCode, response.error};
  // The texts are compared exactly, so expectedMd5 must be in the letter case that Md5Hex
  // produces.
  if (!expectedMd5.empty() && engine::crypto::Md5Hex(engine::crypto::AsBytes(response.text)) != expectedMd5) {
    co_return Attempt{engine::WebResult::DataProcessingError, response.responseCode, "the file does not match its checksum"};
  }
  // The error code keeps create_directories from throwing; a folder that cannot be made shows up
  // as the failed write below.
  std::error_code ec;
  std::filesystem::create_directories(filePath.parent_path(), ec);
  // Written whole under a temporary name, then renamed over the old copy.
  if (const engine::WriteResult written = engine::WriteFileAtomic(filePath, response.text); !written.Ok()) {
    co_return Attempt{engine::WebResult::DataProcessingError, response.responseCode, "cannot store it: " + written.error};
  }
  co_return Attempt{engine::WebResult::Success, response.responseCode, {}};
}

}  // namespace

// For example, a ProtocolError with 503 is tried again, while one with 404 and any
// DataProcessingError are final.
bool QDFileDownloader::IsTransient(engine::WebResult result, long status) {
  return result == engine::WebResult::ConnectionError || (result == engine::WebResult::ProtocolError && status >= 500);
}

engine::Task<engine::WebResult> QDFileDownloader::Download(std::string url, std::filesystem::path filePath, std::string expectedMd5) {
  const Attempt attempt = co_await DownloadOnce(std::move(url), filePath, std::move(expectedMd5), requestTimeoutSeconds);
  if (attempt.result != engine::WebResult::Success) {
    engine::Log::Error("Cannot download " + filePath.filename().string() + ": " + attempt.error);
  }
  co_return attempt.result;
}

engine::Task<bool> QDFileDownloader::TryDownloadUntilSuccess(std::string url, std::filesystem::path filePath, std::string expectedMd5) {
  // Copied before the first co_await, so later turns of the loop need no member of the downloader.
  const int timeoutSeconds = requestTimeoutSeconds;
  const int attempts = maxAttempts < 1 ? 1 : maxAttempts;
  const double pauseMs = retryDelayMs;
  // With maxAttempts at 4, a server that keeps failing gets four requests with three pauses
  // between them; the last failure returns without a pause.
  for (int attempt = 1;; ++attempt) {
    // url and expectedMd5 are copied, not moved, because the next turn needs them again.
    const Attempt outcome = co_await DownloadOnce(url, filePath, expectedMd5, timeoutSeconds);
    if (outcome.result == engine::WebResult::Success) co_return true;
    if (!IsTransient(outcome.result, outcome.status) || attempt >= attempts) {
      engine::Log::Error("Cannot download " + filePath.filename().string() + ": " + outcome.error);
      co_return false;
    }
    co_await engine::Delay(pauseMs, true);
  }
}
