#pragma once
// Files: whole-file reads and atomic whole-file writes, the way the engine
// touches the disk. A write goes to a hidden temp file in the target's folder,
// is flushed and fsynced, then renamed over the target, so a reader (or a
// process killed mid-write) finds the old content or the new one, never a mix.
// Missing parent folders are created.
// Nothing here logs: a failure comes back in the result, its `error` naming the
// path and the cause, and the caller decides what to log. A read tells a
// missing file (ReadStatus::Missing) from one that exists and cannot be read.
// The two halves of that write are also given apart, for a commit of several
// files (commit.hpp): WriteTempFile leaves the flushed temp beside its target,
// ReplaceWithTemp renames it over the target. IsTempFileName tells such a temp
// by its name, so a start can clear those a killed process left behind.
// Leaves out: appends, partial reads, streaming, locks between processes.
// Results are values owned by the caller.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

enum class ReadStatus { Ok, Missing, Failed };

template <typename T>
struct ReadResult {
  ReadStatus status = ReadStatus::Failed;
  T data{};           // the whole content when Ok, else empty
  std::string error;  // set unless Ok
  bool Ok() const { return status == ReadStatus::Ok; }
};

struct WriteResult {
  std::string error;  // empty on success
  bool Ok() const { return error.empty(); }
};

// The longest file name (in bytes) WriteFileAtomic can write: its temp file's
// name, the target's with a dot before and a process id and a counter after,
// must stay within the 255 bytes a file system gives a name.
inline constexpr std::size_t kMaxFileNameBytes = 255;
inline constexpr std::size_t kTempNameExtraBytes = 1 + 5 + 10 + 1 + 20;  // ".", ".tmp-", pid, "-", counter
inline constexpr std::size_t kMaxAtomicFileNameBytes = kMaxFileNameBytes - kTempNameExtraBytes;

WriteResult WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
WriteResult WriteFileAtomic(const std::filesystem::path& path, std::string_view text);

// A hidden temp file beside `path` holding `bytes`, flushed and fsynced; the
// target is not touched. On failure the temp is removed and `temp` is empty.
struct TempFile {
  std::filesystem::path temp;
  std::string error;
  bool Ok() const { return error.empty(); }
};
TempFile WriteTempFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
// Renames the temp over the target (the temp is removed when that fails).
WriteResult ReplaceWithTemp(const std::filesystem::path& temp, const std::filesystem::path& path);
// fsyncs a folder, so the renames in it survive a power cut; failures are ignored.
void SyncFolder(const std::filesystem::path& folder);
// True for the names WriteTempFile (and so WriteFileAtomic) gives its temps.
bool IsTempFileName(const std::string& fileName);

ReadResult<Bytes> ReadFileBytes(const std::filesystem::path& path);
// The bytes as they are (no encoding check, a byte-order mark is kept).
ReadResult<std::string> ReadFileText(const std::filesystem::path& path);

// Keeping a damaged file aside, so that the next save cannot overwrite what may
// still be recovered by hand: renames `file` to "<file>.damaged-<n>" with the
// smallest free n >= 1.
struct KeptAside {
  std::filesystem::path path;  // where the file went; empty on failure
  std::string error;           // why it could not be moved; empty on success
};
KeptAside KeepDamagedFileAside(const std::filesystem::path& file);

inline std::span<const std::uint8_t> AsByteSpan(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace engine
