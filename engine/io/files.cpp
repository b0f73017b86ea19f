/*
 * Builds whole-file reads and atomic writes on POSIX calls. WriteFileAtomic chains the three steps
 * that a commit of several files takes apart: write and fsync a temp, rename it over the target,
 * sync the folder. The target is touched by the rename alone, so an error in either of the first
 * two steps leaves its old content in place. Causes are returned as text to the caller.
 */
#include "engine/io/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

std::string Describe(const std::string& what, const std::filesystem::path& path, int error) {
  return what + " " + path.string() + ": " + std::strerror(error);
}

constexpr std::string_view kTempMark = ".tmp-";

// Unique within the process and across processes (pid), hidden by the dot.
std::filesystem::path TempPathFor(const std::filesystem::path& path) {
  static std::atomic<std::uint64_t> counter{0};
  const std::string name = "." + path.filename().string() + std::string(kTempMark) + std::to_string(::getpid()) + "-" +
                           std::to_string(counter.fetch_add(1));
  // The temp shares the target's folder because rename works only within one file system. The
  // first temp for a.dat in process 42 is ".a.dat.tmp-42-0".
  return path.parent_path() / name;
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may take fewer bytes than asked: if 4 of 10 go out, the next round starts at byte 4
    // with 6 left.
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

// The rename is durable only once the folder itself is synced; a failure here
// leaves the new content in place, so it is not reported.
void SyncFolder(const std::filesystem::path& folder) {
  // The parent of a bare name such as "a.dat" is empty, which stands for the current folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool IsTempFileName(const std::string& fileName) {
  return fileName.starts_with(".") && fileName.find(kTempMark) != std::string::npos;
}

TempFile WriteTempFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  if (path.empty() || !path.has_filename()) return {{}, "Cannot write a file without a name: '" + path.string() + "'"};
  const std::filesystem::path folder = path.parent_path();
  if (!folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return {{}, "Cannot create the folder " + folder.string() + ": " + ec.message()};
  }
  const std::filesystem::path temp = TempPathFor(path);
  // O_EXCL refuses an existing name, so a temp left by an earlier process with the same pid is not
  // written into.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return {{}, Describe("Cannot create", temp, errno)};
  auto fail = [&](const std::string& what) {
    // Saved first, since close and unlink may overwrite errno.
    const int error = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    return TempFile{{}, Describe(what, path, error)};
  };
  if (!WriteAll(fd, bytes.data(), bytes.size())) return fail("Cannot write");
  // Flushed before any rename: otherwise a power cut could leave the target's name on content that
  // had not reached the disk.
  if (::fsync(fd) != 0) return fail("Cannot flush");
  // No second close after a failure: on Linux the descriptor is already released, and its number
  // may belong to another thread's file.
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return {{}, Describe("Cannot close", path, error)};
  }
  return {temp, {}};
}

WriteResult ReplaceWithTemp(const std::filesystem::path& temp, const std::filesystem::path& path) {
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return {Describe("Cannot replace", path, error)};
  }
  return {};
}

WriteResult WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  const TempFile temp = WriteTempFile(path, bytes);
  if (!temp.Ok()) return {temp.error};
  if (WriteResult replaced = ReplaceWithTemp(temp.temp, path); !replaced.Ok()) return replaced;
  SyncFolder(path.parent_path());
  return {};
}

WriteResult WriteFileAtomic(const std::filesystem::path& path, std::string_view text) {
  return WriteFileAtomic(path, AsByteSpan(text));
}

ReadResult<Bytes> ReadFileBytes(const std::filesystem::path& path) {
  ReadResult<Bytes> result;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    result.status = error == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    result.error = error == ENOENT ? "File not found: " + path.string() : Describe("Cannot open", path, error);
    return result;
  }
  struct stat info {};
  // The size is only a hint for the reservation. The loop reads until end of file, so a file that
  // grows meanwhile is still read to its end.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) result.data.reserve(static_cast<std::size_t>(info.st_size));
  std::uint8_t buffer[64 * 1024];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      // A fresh result, so the part already read is not handed out.
      return {ReadStatus::Failed, {}, Describe("Cannot read", path, error)};
    }
    result.data.insert(result.data.end(), buffer, buffer + n);
  }
  ::close(fd);
  result.status = ReadStatus::Ok;
  return result;
}

ReadResult<std::string> ReadFileText(const std::filesystem::path& path) {
  ReadResult<Bytes> bytes = ReadFileBytes(path);
  return {bytes.status, std::string(bytes.data.begin(), bytes.data.end()), std::move(bytes.error)};
}

KeptAside KeepDamagedFileAside(const std::filesystem::path& file) {
  std::error_code ec;
  for (int n = 1;; ++n) {
    std::filesystem::path aside = file;
    aside += ".damaged-" + std::to_string(n);
    // With ".damaged-1" taken, n moves on to 2. If exists() itself fails it gives false, and the
    // rename below then decides the outcome.
    if (std::filesystem::exists(aside, ec)) continue;
    std::filesystem::rename(file, aside, ec);
    if (ec) return {{}, ec.message()};
    return {aside, {}};
  }
}

}  // namespace engine
