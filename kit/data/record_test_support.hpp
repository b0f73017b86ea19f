#pragma once
// Test helpers: what a peer sees of the two stores on disk.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/io/background_writer.hpp"
#include "engine/io/files.hpp"
#include "kit/data/const.hpp"
#include "kit/data/qd_file_security.hpp"
#include "kit/data/save_file.hpp"
#include "kit/data/save_manager.hpp"

namespace record_test {

inline void Drain() { engine::BackgroundWriter::Shared().Drain(); }

// Steps the loop until the task is done, letting the writer's thread finish
// before each step so a read it holds has posted its result.
template <class TaskT>
bool Finish(engine::Engine& engine, const TaskT& task, int maxSteps = 100) {
  for (int i = 0; i < maxSteps && !task.IsCompleted(); ++i) {
    Drain();
    engine.Step(engine::Engine::kFrame60);
  }
  return task.IsCompleted();
}

inline engine::Bytes FileBytes(const std::filesystem::path& path) {
  engine::ReadResult<engine::Bytes> read = engine::ReadFileBytes(path);
  EXPECT_TRUE(read.Ok()) << read.error;
  return read.data;
}

// The JSON text a `.dat` file deciphers to.
inline std::string DatJson(const std::filesystem::path& path) {
  return ZIDeroRor::Data::AES::QDFileSecurity::Decrypt(FileBytes(path), ZIDeroRor::Data::CONST::GetSecretKey(),
                                                       ZIDeroRor::Data::CONST::IV_KEY());
}

inline void WriteDat(const std::filesystem::path& path, std::string_view json) {
  const engine::Bytes bytes = ZIDeroRor::Data::AES::QDFileSecurity::Encrypt(
      json, ZIDeroRor::Data::CONST::GetSecretKey(), ZIDeroRor::Data::CONST::IV_KEY());
  ASSERT_TRUE(engine::WriteFileAtomic(path, bytes).Ok());
}

inline std::filesystem::path SaveFilePath(const std::string& className) {
  return ZIDeroRor::Save::SaveManager::FullPathOf(ZIDeroRor::Save::SaveManager::InfoFor(className));
}

// The JSON stored under `key` in a save file.
inline std::string SaveFileJson(const std::filesystem::path& path, const std::string& key) {
  const ZIDeroRor::Save::SaveFile file(ZIDeroRor::Data::CONST::SavePassword());
  return engine::json::Dump(file.Load(path, key));
}

}  // namespace record_test
