#pragma once
// ChapterMusicManager: each chapter's pair of tracks (one home, one gameplay),
// drawn at random from the library when a chapter is first reached and kept
// in the preferences ("ChapterHomeMusic", "ChapterGameplayMusic",
// "LastProcessedChapter"), so a chapter keeps its music across runs. Owned by
// AudioManager; it only reads the library, which the manager owns.
// IChapterSource is what the music needs of the chapters: the current one.

#include "kit/services/audio_config.hpp"

namespace ZIDeroRor {

class IChapterSource {
 public:
  virtual ~IChapterSource() = default;
  virtual int GetCurrentChapter() const = 0;
};

class ChapterMusicManager {
 public:
  static constexpr const char* kHomeKey = "ChapterHomeMusic";
  static constexpr const char* kGameplayKey = "ChapterGameplayMusic";
  static constexpr const char* kLastChapterKey = "LastProcessedChapter";
  static constexpr int kMaxDraws = 50;

  // Loads the stored pair (Bgm1 and Gameplay1 when missing).
  explicit ChapterMusicManager(const AudioConfig* audioConfig);

  // A chapter above the last processed one draws and keeps a new pair;
  // any other reloads the stored pair.
  void OnChapterChanged(int newChapter);
  // The chapter step, only when no pair is stored yet.
  void InitializeFirstTimeMusic(int chapter);
  void LoadChapterMusic();
  void SaveChapterMusic();
  static bool HasStoredMusic();
  // Up to 50 draws for a pair that differs from the current one in a track.
  void GenerateNewMusicPair();
  static void ResetMusicSelectionData();

  MusicType CurrentChapterHomeMusic() const { return home_; }
  MusicType CurrentChapterGameplayMusic() const { return gameplay_; }

 private:
  const AudioConfig* audioConfig_;
  MusicType home_ = MusicType::Bgm1;
  MusicType gameplay_ = MusicType::Gameplay1;
};

}  // namespace ZIDeroRor
