/*
 * Checks the chapter rules against tables of cases, then feeds damaged configurations and saved
 * records to the JSON loading. The rules tests build their own rows and records, and AllDraws puts
 * a scripted source in place of the random one so that each outcome of a draw is seen. The gate
 * tests start from valid JSON and name one place and one bad value per case, leaving the check
 * itself to the outside_values helpers.
 */
#include "game/features/chapters/chapter_rules.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "tests/support/outside_values.hpp"

namespace Velmora::Features::Chapters::Rules {
namespace {

// Numbers the chapters from 1 in the order of the given level counts, so a row's position is its
// chapter minus 1.
std::vector<ChapterInfo> Rows(std::vector<int> levels) {
  std::vector<ChapterInfo> rows;
  for (std::size_t i = 0; i < levels.size(); ++i) rows.push_back({static_cast<int>(i) + 1, levels[i], {}});
  return rows;
}

struct MigrationCase {
  const char* name;
  int chapter;
  int nextLevel;
  int progress;
};

TEST(ChapterRules, AnOlderRecordKeepsTheLevelsWonInItsChapter) {
  // Chapters 1 to 3 hold 30 levels together, so level 40 in chapter 4 gives 40 - 30 - 1 = 9.
  // Chapter 7 is cut to the 45 levels of all four rows, so level 50 gives 4.
  const std::vector<ChapterInfo> rows = Rows({10, 10, 10, 15});
  for (const MigrationCase& c : {MigrationCase{"chapter 1, levels 1 to 4 won", 1, 5, 4},
                                 MigrationCase{"a new player", 1, 1, 0},
                                 MigrationCase{"chapter 4, nine of its levels won", 4, 40, 9},
                                 MigrationCase{"a next level inside an earlier chapter", 3, 12, 0},
                                 MigrationCase{"a chapter past the rows sums them all", 7, 50, 4}})
    EXPECT_EQ(MigratedProgress(rows, c.chapter, c.nextLevel), c.progress) << c.name;
}

TEST(ChapterRules, TheReplayedChapterGivesTheCountAndOnlyPastTheRowsTheArt) {
  UserChapter record;
  record.CurrentChapter = 12;
  record.CachedRandomChapter = 7;
  EXPECT_EQ(ProgressKey(record), 7);
  EXPECT_EQ(DisplayKey(record, 10), 7);
  EXPECT_EQ(DisplayKey(record, 15), 12) << "a configuration grown past the chapter shows the chapter's own art";
  // Without a replayed chapter the count comes from CurrentChapter again, even though it lies past
  // ten rows.
  record.CachedRandomChapter = -1;
  EXPECT_EQ(ProgressKey(record), 12);
  record.CachedRandomChapter = 0;  // a stored 0 names no chapter
  EXPECT_EQ(ProgressKey(record), 12);
}

struct DrawCase {
  const char* name;
  int chapters;
  int stored;
  std::set<int> possible;
};

// Every value the range can give, so each case sees the whole draw.
std::set<int> AllDraws(const DrawCase& c) {
  std::set<int> drawn;
  const ReplayRange range = ReplayCandidates(c.chapters);
  // One pass per candidate: ten chapters have the candidates 4 to 9, so pick runs from 0 to 5.
  for (int pick = 0; pick <= range.highest - range.lowest; ++pick) {
    int calls = 0;
    drawn.insert(DrawReplayChapter(c.chapters, c.stored, [&](int min, int max) {
      ++calls;
      EXPECT_LT(min, max) << c.name;
      // When the stored chapter is left out, the span is one shorter and the last pick is held at
      // max - 1. That repeats the draw before it, which the set absorbs.
      return std::min(min + pick, max - 1);
    }));
    EXPECT_EQ(calls, 1) << c.name << ": one draw, never a loop";
  }
  return drawn;
}

TEST(ChapterRules, AReplayIsOneDrawOfARealChapterThatDiffersFromTheLastWheneverItCan) {
  for (const DrawCase& c : {DrawCase{"ten chapters, the first replay", 10, -1, {4, 5, 6, 7, 8, 9}},
                            DrawCase{"ten chapters after chapter 7", 10, 7, {4, 5, 6, 8, 9}},
                            DrawCase{"seven chapters", 7, 3, {1, 2, 4, 5, 6}},
                            DrawCase{"four chapters", 4, -1, {1, 2, 3}},
                            DrawCase{"four chapters after chapter 2", 4, 2, {1, 3}},
                            DrawCase{"two chapters: only chapter 1 to replay", 2, 1, {1}},
                            DrawCase{"one chapter", 1, 1, {1}}})
    EXPECT_EQ(AllDraws(c), c.possible) << c.name;
}

// Hostile remote chapters keep the shipped ones, each field on its own: a
// chapter of no levels would never complete, no chapters at all nothing.
TEST(ChapterGate, HostileRemoteChaptersKeepTheShippedOnes) {
  using outside_values::Json;
  const auto shipped = outside_values::Shipped<ChapterConfig>("Config/ChapterConfig");
  EXPECT_EQ(shipped.chapterInfos.size(), 10u);
  // A valid row serves as the element of the oversized list, so that only the length is out of
  // order.
  const Json row = engine::json::utility::ToValue(shipped.chapterInfos[0]);
  const std::pair<const char*, Json> cases[] = {
      {"/chapterInfos", Json::array()},
      {"/chapterInfos", outside_values::HugeList(row, 101)},
      {"/chapterInfos", 7},
      {"/chapterInfos/0/chapter", 0},
      {"/chapterInfos/0/chapter", INT32_MAX},
      {"/chapterInfos/0/chapter", "1"},
      {"/chapterInfos/0/levelInChapter", 0},
      {"/chapterInfos/0/levelInChapter", INT32_MIN},
      {"/chapterInfos/0/levelInChapter", 1e308},
      {"/chapterInfos/0/levelInChapter", INT64_MAX},
      {"/chapterInfos/0/levelInChapter", nullptr},
      {"/chapterInfos/0/itemsReward", outside_values::HugeList(row["itemsReward"][0], 101)},
      {"/chapterInfos/0/itemsReward/0/Amount", -500},
  };
  for (const auto& [pointer, hostile] : cases) outside_values::ExpectKept(shipped, "chapter_config", pointer, hostile);
}

TEST(ChapterGate, HostileSavedChapterFieldsRefuseTheRecord) {
  using outside_values::Json;
  UserChapter chapter;
  chapter.Reset();
  chapter.CurrentChapter = 12;
  chapter.CachedRandomChapter = 7;
  const Json written = engine::json::utility::ToValue(chapter);
  UserChapter read;
  // The unchanged record has to read without an error first; otherwise a refusal below could have
  // a cause other than the changed field.
  EXPECT_NO_THROW(engine::json::utility::FromJsonOverwrite(engine::json::Dump(written), read));
  // The bad values are negative, far too large or of the wrong type. CachedRandomChapter gets -2
  // here, since -1 stands for no replay in the tests above.
  const std::pair<const char*, Json> cases[] = {
      {"/CurrentChapter", -1},          {"/CurrentChapter", INT32_MAX},      {"/CurrentChapter", "12"},
      {"/CurrentChapterProgress", -1},  {"/CurrentChapterProgress", INT64_MAX},
      {"/CachedRandomChapter", -2},     {"/CachedRandomChapter", 1e308},     {"/CachedRandomChapter", Json::array()},
  };
  for (const auto& [pointer, hostile] : cases) outside_values::ExpectRefused<UserChapter>(written, pointer, hostile);
}

}  // namespace
}  // namespace Velmora::Features::Chapters::Rules
