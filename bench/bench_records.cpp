// Saving and loading the player record: the main-thread part of a save (JSON
// and encipherment, the writer held back so requests only replace each
// other), the writer's part (the atomic write), and the loads of both stores.
// A claim's saves (the feature's record and the player's) as one commit
// against the separate saves it replaces (Arg 0: separate, 1: one commit):
// on the main thread, and until both are on disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/io/background_writer.hpp"
#include "engine/io/data_folder.hpp"
#include "engine/io/files.hpp"
#include "kit/data/const.hpp"
#include "kit/data/qd_data_asset.hpp"
#include "kit/data/save_file.hpp"
#include "kit/data/user_data.hpp"

namespace {

using ZIDeroRor::Data::Item;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserData;

// A temporary data folder for the whole program.
const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    engine::DataFolder::SetPath(pattern);
    return std::filesystem::path(pattern);
  }();
  return folder;
}

UserData PlayedRecord() {
  UserData record = UserData::Authored();
  record.Init();
  record.Session = 120;
  record.CurrentLevel = 340;
  for (int i = 0; i < 6; ++i) record.Items[i].Amount = 1000 + i;
  record.Items.emplace_back(ItemType::GiftBox, 3);
  record.Items.emplace_back(ItemType::GoodsDeliveryBox, 2);
  return record;
}

void BM_DatSaveMainThread(benchmark::State& state) {
  Folder();
  UserData record = PlayedRecord();
  auto& writer = engine::BackgroundWriter::Shared();
  writer.Suspend();
  for (auto _ : state) {
    ++record.Session;
    record.Save();
  }
  writer.Drain();
}
BENCHMARK(BM_DatSaveMainThread);

void BM_SaveFileSealMainThread(benchmark::State& state) {
  const ZIDeroRor::Save::SaveFile file(ZIDeroRor::Data::CONST::SavePassword());
  UserData record = PlayedRecord();
  for (auto _ : state) {
    ++record.Session;
    benchmark::DoNotOptimize(file.Seal("UserData", engine::json::utility::ToValue(record)));
  }
}
BENCHMARK(BM_SaveFileSealMainThread);

void BM_RecordWriteWriterThread(benchmark::State& state) {
  const UserData record = PlayedRecord();
  const engine::Bytes bytes = record.SavedBytes();
  const std::filesystem::path path = Folder() / "bench-write.dat";
  for (auto _ : state) {
    const engine::WriteResult result = engine::WriteFileAtomic(path, bytes);
    if (!result.Ok()) state.SkipWithError(result.error.c_str());
  }
}
BENCHMARK(BM_RecordWriteWriterThread)->Unit(benchmark::kMicrosecond);

void BM_DatLoad(benchmark::State& state) {
  Folder();
  engine::Engine engine;
  UserData saved = PlayedRecord();
  saved.Save();
  engine::BackgroundWriter::Shared().Drain();
  UserData record;
  for (auto _ : state) {
    engine::Task<void> load = record.Load();
    while (!load.IsCompleted()) {
      engine::BackgroundWriter::Shared().Drain();
      engine.Step();
    }
  }
}
BENCHMARK(BM_DatLoad)->Unit(benchmark::kMicrosecond);

void BM_SaveFileLoad(benchmark::State& state) {
  const ZIDeroRor::Save::SaveFile file(ZIDeroRor::Data::CONST::SavePassword());
  const UserData saved = PlayedRecord();
  const std::filesystem::path path = Folder() / "bench-save-file";
  engine::WriteFileAtomic(path, file.Seal("UserData", engine::json::utility::ToValue(saved)));
  UserData record;
  for (auto _ : state) engine::json::utility::OverwriteFromValue(file.Load(path, "UserData"), record);
}
BENCHMARK(BM_SaveFileLoad)->Unit(benchmark::kMicrosecond);

// The claim's saves: one commit when `together`, else two.
void SaveClaim(UserData& player, UserData& feature, bool together) {
  ++player.Session;
  ++feature.Session;
  if (!together) {
    feature.Save();
    player.Save();
    return;
  }
  auto commit = ZIDeroRor::Data::data_store::Together();
  feature.Save();
  player.Save();
}

void BM_ClaimSavesMainThread(benchmark::State& state) {
  Folder();
  UserData player = PlayedRecord();
  UserData feature = PlayedRecord();
  feature.SetName("BenchFeature");
  const bool together = state.range(0) == 1;
  auto& writer = engine::BackgroundWriter::Shared();
  writer.Suspend();
  std::int64_t held = 0;
  for (auto _ : state) {
    SaveClaim(player, feature, together);
    // Commits queue up behind a held writer (separate saves replace each
    // other): let them out now and then, off the clock.
    if (++held % 256 == 0) {
      state.PauseTiming();
      writer.Drain();
      writer.Suspend();
      state.ResumeTiming();
    }
  }
  writer.Drain();
}
BENCHMARK(BM_ClaimSavesMainThread)->Arg(0)->Arg(1);

void BM_ClaimSavesToDisk(benchmark::State& state) {
  Folder();
  UserData player = PlayedRecord();
  UserData feature = PlayedRecord();
  feature.SetName("BenchFeature");
  const bool together = state.range(0) == 1;
  for (auto _ : state) {
    SaveClaim(player, feature, together);
    engine::BackgroundWriter::Shared().Drain();
  }
}
BENCHMARK(BM_ClaimSavesToDisk)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
