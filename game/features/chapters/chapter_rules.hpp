#pragma once
// The chapters' rules as plain functions on the record and the chapter rows:
// which configured chapter applies, the one-time take-over of an older player
// record, and the draw of the chapter replayed once the configured ones are
// used up. `chapters` is the configuration's row count (n).

#include <functional>
#include <vector>

#include "game/features/chapters/chapter_config.hpp"
#include "game/features/chapters/user_chapter.hpp"

namespace Velmora::Features::Chapters::Rules {

// The chapter whose level count and reward apply: the replayed one once drawn.
int ProgressKey(const UserChapter& record);
// The chapter whose row and art are shown: the replayed one only past the
// configured chapters, so a configuration grown since keeps its own art.
int DisplayKey(const UserChapter& record, int chapters);

// The level counts of the first `chapter` rows, by position (at most all rows).
int TotalLevelsUntil(const std::vector<ChapterInfo>& rows, int chapter);
// The progress an older record at `chapter` with `currentLevel` to play next
// has made in its chapter: the levels won past the chapters before it.
int MigratedProgress(const std::vector<ChapterInfo>& rows, int chapter, int currentLevel);

// The chapters a replay is drawn from: the six before the last (chapter
// numbers n-6 to n-1), or with fewer rows every chapter before the last, and
// chapter 1 when there is only one.
struct ReplayRange {
  int lowest = 1;
  int highest = 1;
};
ReplayRange ReplayCandidates(int chapters);
// One draw from the candidates that differs from `stored` whenever another
// candidate exists. `range(min, max)` gives a uniform integer in [min, max).
int DrawReplayChapter(int chapters, int stored, const std::function<int(int, int)>& range);

}  // namespace Velmora::Features::Chapters::Rules
