/*
 * Picks which chapter applies to a record and turns level counts into progress, keeping no state
 * of its own. MigratedProgress builds on TotalLevelsUntil, and DrawReplayChapter takes its bounds
 * from ReplayCandidates.
 */
#include "game/features/chapters/chapter_rules.hpp"

#include <algorithm>

namespace Velmora::Features::Chapters::Rules {

int ProgressKey(const UserChapter& record) {
  return record.CachedRandomChapter > 0 ? record.CachedRandomChapter : record.CurrentChapter;
}

int DisplayKey(const UserChapter& record, int chapters) {
  return record.CurrentChapter >= chapters && record.CachedRandomChapter > 0 ? record.CachedRandomChapter
                                                                               : record.CurrentChapter;
}

int TotalLevelsUntil(const std::vector<ChapterInfo>& rows, int chapter) {
  // The clamp makes a zero or negative chapter sum to 0 and keeps a chapter past the rows from
  // reading beyond them.
  const int count = std::clamp(chapter, 0, static_cast<int>(rows.size()));
  int total = 0;
  for (int row = 0; row < count; ++row) total += rows[static_cast<std::size_t>(row)].levelInChapter;
  return total;
}

int MigratedProgress(const std::vector<ChapterInfo>& rows, int chapter, int currentLevel) {
  const int before = TotalLevelsUntil(rows, chapter - 1);
  // currentLevel is still to be played, hence the extra 1: level 5 in chapter 1 means 4 won.
  return currentLevel > before ? currentLevel - before - 1 : 0;
}

ReplayRange ReplayCandidates(int chapters) {
  const int highest = std::max(chapters - 1, 1);
  return {highest >= 6 ? chapters - 6 : 1, highest};
}

int DrawReplayChapter(int chapters, int stored, const std::function<int(int, int)>& range) {
  const ReplayRange candidates = ReplayCandidates(chapters);
  const int count = candidates.highest - candidates.lowest + 1;
  const bool storedIsCandidate = stored >= candidates.lowest && stored <= candidates.highest;
  // With a single candidate, range(0, count - 1) would be empty, so that case draws from the full
  // count and may repeat the stored chapter.
  if (!storedIsCandidate || count == 1) return candidates.lowest + range(0, count);
  // One draw among the others: the values from the stored one up move one on.
  const int drawn = candidates.lowest + range(0, count - 1);
  // With ten chapters and 7 stored, drawn covers 4 to 8; 7 and 8 become 8 and 9.
  return drawn >= stored ? drawn + 1 : drawn;
}

}  // namespace Velmora::Features::Chapters::Rules
