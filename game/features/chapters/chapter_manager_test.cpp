// A chapter completed by won levels gives the new chapter its own music.

#include "game/features/chapters/chapter_manager.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/io/prefs.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::Features::Chapters {
namespace {

using ZIDeroRor::AudioManager;
using ZIDeroRor::ChapterMusicManager;

class ChapterMusicTest : public EngineFixture {};

TEST_F(ChapterMusicTest, TheLastLevelOfAChapterMovesTheMusicToTheNextChapter) {
  auto* chapters = engine::GameObject::Create("Chapters")->AddComponent<ChapterManager>();
  chapters->levelsPerChapter = 2;
  auto* audio = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
  audio->audioLibrary = std::make_shared<ZIDeroRor::AudioConfig>(*ZIDeroRor::AudioConfig::FromJson(R"({
    "MusicHome": [{"Type": 1, "Clip": "home1", "Length": 60}, {"Type": 2, "Clip": "home2", "Length": 60}],
    "MusicsGameplay": [{"Type": 100, "Clip": "play1", "Length": 60}, {"Type": 101, "Clip": "play2", "Length": 60}]
  })"));
  audio->chapterSource = chapters;
  audio->Init().Forget();
  RunFrames(3);
  ASSERT_EQ(engine::Prefs::GetInt(ChapterMusicManager::kLastChapterKey), 1);

  chapters->IncreaseChapterProgress().Forget();
  RunFrames(3);
  EXPECT_EQ(engine::Prefs::GetInt(ChapterMusicManager::kLastChapterKey), 1);  // the chapter goes on
  chapters->IncreaseChapterProgress().Forget();
  RunFrames(3);
  EXPECT_EQ(chapters->GetCurrentChapter(), 2);
  EXPECT_EQ(engine::Prefs::GetInt(ChapterMusicManager::kLastChapterKey), 2);
  EXPECT_EQ(static_cast<int>(audio->CurrentHomeMusic), engine::Prefs::GetInt(ChapterMusicManager::kHomeKey));
  EXPECT_TRUE(log.Contains("<color=cyan>Chapter 2 completed - Music selection updated</color>"));
}

}  // namespace
}  // namespace Velmora::Features::Chapters
