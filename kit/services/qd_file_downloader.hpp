#pragma once
// QDFileDownloader: fetches one file over engine/net and puts it in place only
// once it is whole and, when a checksum is given, matches it: the bytes are
// written to a temporary name and renamed over the old file, so a failed or
// wrong download keeps the old copy and no reader ever sees half a file.
// Requests have a time-out, and retries are bounded: a connection error or a
// server error (5xx) is tried again after a pause, a client error (4xx) or a
// wrong checksum is final. Addresses come from outside, so only https leaves
// the machine (plain http only to the loopback); any other is refused unsent. Main thread; the settings are read when a download
// starts, so the downloader may go while its downloads run.

#include <filesystem>
#include <string>

#include "engine/net/web_request.hpp"
#include "engine/tasks/task.hpp"

class QDFileDownloader {
 public:
  int requestTimeoutSeconds = 30;
  int maxAttempts = 4;
  double retryDelayMs = 2000;

  // Success only when the file is in place; a checksum mismatch or a failed
  // write is a DataProcessingError, never a success.
  engine::Task<engine::WebResult> Download(std::string url, std::filesystem::path filePath, std::string expectedMd5 = {});
  engine::Task<bool> TryDownloadUntilSuccess(std::string url, std::filesystem::path filePath, std::string expectedMd5 = {});

  // Whether a result is worth another attempt.
  static bool IsTransient(engine::WebResult result, long status);
};
