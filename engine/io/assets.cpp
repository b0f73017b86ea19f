/*
 * Finds asset files by key and loads their bytes into content shared by handles. Every lookup goes
 * through CurrentIndex, which scans the disk only when the assets folder has changed or Refresh
 * has cleared the stored one. LoadAsync resolves the key at once, then the Load coroutine reads
 * the file and wraps the bytes in an AssetLoad. A global counter follows these from construction
 * until their bytes are freed, whether by Release or by the last handle going.
 */
#include "engine/io/assets.hpp"

#include <algorithm>
#include <atomic>
#include <map>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/io/assets_folder.hpp"
#include "engine/io/background_writer.hpp"
#include "engine/json/value.hpp"

namespace engine {

namespace {
std::atomic<std::size_t> g_liveLoads{0};
}

namespace detail {
// The content behind the handles. A null `bytes` marks it as released, while `key` stays so that
// errors can still name the asset.
struct AssetLoad {
  AssetLoad(std::string k, Bytes b) : key(std::move(k)), bytes(std::make_unique<Bytes>(std::move(b))) { ++g_liveLoads; }
  ~AssetLoad() { Release(); }
  void Release() {
    // Makes a second call harmless: an explicit Release followed by the destructor lowers the
    // counter once.
    if (bytes) {
      bytes.reset();
      --g_liveLoads;
    }
  }
  std::string key;
  std::unique_ptr<Bytes> bytes;
};
}  // namespace detail

namespace {

// Ordered maps, so that Locations lists assets in key order without sorting.
struct Index {
  std::filesystem::path folder;  // the assets folder it was built from; empty: not built
  std::map<std::string, std::filesystem::path> files;
  std::map<std::string, std::vector<std::string>> labels;
};

Index g_index;

void ReadLabels(const std::filesystem::path& file, Index& index) {
  ReadResult<std::string> text = ReadFileText(file);
  // Labels are optional, so a missing file is no error.
  if (text.status == ReadStatus::Missing) return;
  if (!text.Ok()) {
    Log::Error("Cannot read the asset labels: " + text.error);
    return;
  }
  try {
    const json::Json parsed = json::Parse(text.data);
    if (!parsed.is_object()) throw json::JsonError("not a JSON object");
    for (auto it = parsed.begin(); it != parsed.end(); ++it) {
      if (!it.value().is_array()) throw json::JsonError("label '" + it.key() + "' is not a list");
      for (const json::Json& pattern : it.value()) {
        if (!pattern.is_string()) throw json::JsonError("label '" + it.key() + "' lists a non-text");
        index.labels[it.key()].push_back(pattern.get<std::string>());
      }
    }
  } catch (const json::JsonError& error) {
    // Labels are added while the file is being checked, so those read before the bad entry are
    // dropped too: it is all or none. The file index is unaffected.
    index.labels.clear();
    Log::Error("The asset labels file " + file.string() + " is damaged (" + error.what() + "); no labels");
  }
}

// The reference points at g_index, whose contents are replaced by a later rebuild, so don't keep
// it across a suspension.
const Index& CurrentIndex() {
  const std::filesystem::path folder = AssetsFolder::Path();
  if (!g_index.folder.empty() && g_index.folder == folder) return g_index;
  // Built aside and moved in at the end, so an exception on the way leaves the old index in place.
  Index index;
  index.folder = folder;
  const std::filesystem::path root = folder / "addressables";
  std::error_code ec;
  std::vector<std::filesystem::path> found;
  if (std::filesystem::is_directory(root, ec)) {
    // The error_code forms end the scan on a failure instead of throwing; files found so far are
    // kept.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (!name.empty() && name.front() == '.') {
        // Keeps the scan out of a dot folder, so nothing below it becomes an asset either.
        if (it->is_directory(ec)) it.disable_recursion_pending();
        continue;
      }
      if (it->is_regular_file(ec)) found.push_back(it->path());
    }
  }
  // Directory iteration has no set order; sorting makes the winner of a duplicate key the same on
  // every run.
  std::sort(found.begin(), found.end());
  for (const std::filesystem::path& file : found) {
    const std::filesystem::path relative = file.lexically_relative(root);
    std::string key = (relative.parent_path() / relative.stem()).generic_string();
    // emplace leaves an existing entry alone: of "Hand.json" and "Hand.png", the first sorts
    // earlier and keeps the key "Hand".
    if (!index.files.emplace(key, file).second) {
      Log::Error("Two asset files give the key '" + key + "'; " + file.string() + " is ignored");
    }
  }
  ReadLabels(folder / "labels.json", index);
  g_index = std::move(index);
  return g_index;
}

bool Matches(const std::string& key, const std::string& pattern) {
  // "Level*" matches "Level12" and also "Level"; "*" alone matches every key. A star elsewhere in
  // the pattern is an ordinary character.
  if (!pattern.empty() && pattern.back() == '*') return key.starts_with(std::string_view(pattern).substr(0, pattern.size() - 1));
  return key == pattern;
}

// Takes both arguments by value so that they live in the coroutine frame; a reference into the
// index could dangle if it were rebuilt during the read.
Task<AssetHandle> Load(std::string key, std::filesystem::path file) {
  ReadResult<Bytes> read = co_await ReadFileBytesAsync(file);
  if (!read.Ok()) throw AssetError("Cannot load the asset '" + key + "': " + read.error);
  co_return AssetHandle(std::make_shared<detail::AssetLoad>(std::move(key), std::move(read.data)));
}

}  // namespace

bool AssetHandle::IsValid() const { return load_ != nullptr && load_->bytes != nullptr; }

const std::string& AssetHandle::Key() const {
  // Static, because Key returns a reference that must outlive the call.
  static const std::string empty;
  return load_ ? load_->key : empty;
}

const Bytes& AssetHandle::GetBytes() const {
  if (!load_) throw std::logic_error("Reading an empty asset handle");
  if (!load_->bytes) throw std::logic_error("Reading the released asset '" + load_->key + "'");
  return *load_->bytes;
}

std::string AssetHandle::Text() const {
  const Bytes& bytes = GetBytes();
  return std::string(bytes.begin(), bytes.end());
}

void AssetHandle::Release() {
  if (load_) load_->Release();
}

// A plain function, not a coroutine: the lookup runs during the call, and an unknown key comes
// back as a failed task rather than a throw.
Task<AssetHandle> Assets::LoadAsync(std::string key) {
  const Index& index = CurrentIndex();
  const auto it = index.files.find(key);
  if (it == index.files.end()) {
    return FromException<AssetHandle>(std::make_exception_ptr(AssetError("Unknown asset key: '" + key + "'")));
  }
  return Load(std::move(key), it->second);
}

bool Assets::Contains(std::string_view key) { return CurrentIndex().files.contains(std::string(key)); }

std::vector<AssetLocation> Assets::Locations(std::string_view label) {
  const Index& index = CurrentIndex();
  std::vector<AssetLocation> result;
  const auto patterns = index.labels.find(std::string(label));
  if (patterns == index.labels.end()) return result;
  for (const auto& [key, file] : index.files) {
    // any_of lists an asset once even when several of the label's patterns match it.
    const bool labelled = std::any_of(patterns->second.begin(), patterns->second.end(),
                                      [&](const std::string& pattern) { return Matches(key, pattern); });
    if (labelled) result.push_back({key, file});
  }
  return result;
}

std::size_t Assets::LiveLoads() { return g_liveLoads.load(); }

// Clearing the folder is enough to force a rebuild; the old maps stay until the next lookup
// replaces them.
void Assets::Refresh() { g_index.folder.clear(); }

}  // namespace engine
