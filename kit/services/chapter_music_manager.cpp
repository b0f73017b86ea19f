/*
 * Picks a random pair of tracks when a higher chapter is reached and otherwise restores the pair
 * from the preferences. The stored chapter number decides between the two paths, and the fields
 * hold the pair now in use. A draw compares against those fields, so they must be loaded before
 * it, which the constructor sees to.
 */
#include "kit/services/chapter_music_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/io/prefs.hpp"

namespace ZIDeroRor {

ChapterMusicManager::ChapterMusicManager(const AudioConfig* audioConfig) : audioConfig_(audioConfig) {
  LoadChapterMusic();
}

void ChapterMusicManager::OnChapterChanged(int newChapter) {
  // With 3 stored, chapters 2 and 3 reload and 4 draws. The default of 0 makes chapter 1 draw on a
  // first run.
  if (engine::Prefs::GetInt(kLastChapterKey, 0) >= newChapter) {
    LoadChapterMusic();
    return;
  }
  GenerateNewMusicPair();
  engine::Prefs::SetInt(kLastChapterKey, newChapter);
  engine::Prefs::Save();
}

void ChapterMusicManager::InitializeFirstTimeMusic(int chapter) {
  if (!HasStoredMusic()) OnChapterChanged(chapter);
}

void ChapterMusicManager::LoadChapterMusic() {
  home_ = static_cast<MusicType>(engine::Prefs::GetInt(kHomeKey, static_cast<int>(MusicType::Bgm1)));
  gameplay_ = static_cast<MusicType>(engine::Prefs::GetInt(kGameplayKey, static_cast<int>(MusicType::Gameplay1)));
}

void ChapterMusicManager::SaveChapterMusic() {
  engine::Prefs::SetInt(kHomeKey, static_cast<int>(home_));
  engine::Prefs::SetInt(kGameplayKey, static_cast<int>(gameplay_));
  engine::Prefs::Save();
}

bool ChapterMusicManager::HasStoredMusic() {
  return engine::Prefs::HasKey(kHomeKey) && engine::Prefs::HasKey(kGameplayKey);
}

void ChapterMusicManager::GenerateNewMusicPair() {
  if (!audioConfig_ || audioConfig_->MusicHome.empty() || audioConfig_->MusicsGameplay.empty()) {
    engine::Log::Warning("No music types available in AudioConfig!");
    return;
  }
  const auto& homes = audioConfig_->MusicHome;
  const auto& gameplays = audioConfig_->MusicsGameplay;
  // Draws go to locals because the loop needs the old pair in the fields to compare with.
  MusicType home = home_;
  MusicType gameplay = gameplay_;
  int draws = 0;
  do {
    home = homes[engine::Random::Range(0, static_cast<int>(homes.size()))].Type;
    gameplay = gameplays[engine::Random::Range(0, static_cast<int>(gameplays.size()))].Type;
    ++draws;
  } while (home == home_ && gameplay == gameplay_ && draws < kMaxDraws);
  // Compares the pairs, not the count, so a last permitted draw that does differ gives no warning.
  if (home == home_ && gameplay == gameplay_)
    engine::Log::Warning("Could not find different music pair after 50 attempts. Using last generated pair.");
  home_ = home;
  gameplay_ = gameplay;
  SaveChapterMusic();
}

void ChapterMusicManager::ResetMusicSelectionData() {
  engine::Prefs::DeleteKey(kHomeKey);
  engine::Prefs::DeleteKey(kGameplayKey);
  // The chapter number must go too: if it stayed, InitializeFirstTimeMusic would find the chapter
  // already processed and reload defaults instead of drawing.
  engine::Prefs::DeleteKey(kLastChapterKey);
  engine::Prefs::Save();
}

}  // namespace ZIDeroRor
