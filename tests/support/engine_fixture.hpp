#pragma once
// The fixture of every test that needs the loop: a fresh engine with a fixed
// seed (also the install's seed a player record takes), a captured log and a
// temporary data folder of its own. Drive time with
// engine.Step / RunFrames / RunFor; never sleep.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/io/background_writer.hpp"
#include "engine/io/data_folder.hpp"
#include "engine/io/prefs.hpp"

// A fresh folder under the system temp folder, set as the data folder while it
// lives and removed after. The prefs follow it: they load again when the data
// folder changes, so each test starts with empty prefs.
class TempDataFolder {
 public:
  TempDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("Cannot create a temporary data folder");
    path_ = pattern;
    engine::DataFolder::SetPath(path_);
    engine::Prefs::Reload();
  }
  ~TempDataFolder() {
    // Writes still queued would land in (or recreate) the folder after it goes.
    engine::BackgroundWriter::Shared().Drain();
    engine::DataFolder::SetPath({});
    engine::Prefs::Reload();
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class EngineFixture : public ::testing::Test {
 protected:
  engine::CapturedLog log;
  TempDataFolder dataFolder;  // outlives the engine: teardown may still save

  static constexpr std::uint32_t kSeed = 12345;
  engine::Engine engine{engine::Engine::Options{.firstScene = "Main", .seed = kSeed}};

  // File work asked in a frame finishes in that frame, however busy the machine.
  EngineFixture() {
    engine.SetWorkerBarrier([] { engine::BackgroundWriter::Shared().Drain(); });
    engine::Random::ChooseInstallSeed(kSeed);
  }
  ~EngineFixture() override { engine::Random::ChooseInstallSeed(std::nullopt); }

  void Step(double dt = engine::Engine::kFrame60) { engine.Step(dt); }
  void RunFrames(int frames, double dt = engine::Engine::kFrame60) { engine.RunFrames(frames, dt); }
};
