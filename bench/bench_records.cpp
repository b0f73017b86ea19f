// Saving and loading the player record: the main-thread part of a save (JSON
// and encipherment, the writer held back so requests only replace each
// other), the writer's part (the atomic write), and the loads of both stores.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/io/background_writer.hpp"
#include "engine/io/data_folder.hpp"
#include "engine/io/files.hpp"
#include "kit/data/const.hpp"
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

}  // namespace
