#pragma once
// Checks a level's cells against the match-three rules (car colours in
// threes; one key and one curtain group per key colour) and finds each key
// colour's front curtain; checks one locked area. Stateless; results are
// plain values owned by the caller.

#include <optional>
#include <string>
#include <vector>

#include "game/level/level_data.hpp"

namespace Velmora::LevelEditor {

struct LevelAnalyserCarInfo {
  ContentColor Color = ContentColor::None;
  int Total = 0;
  int Excess = 0;   // Total mod 3
  int Missing = 0;  // cars to add for a multiple of three
  std::string Message;

  LevelAnalyserCarInfo(ContentColor color, int total);
  bool isValid() const { return Missing == 0; }
};

struct LevelAnalyserKeyInfo {
  ContentColor Color = ContentColor::None;
  std::optional<CellPosition> FrontCurtainPosition;  // set only for exactly one group
  int TotalKey = 0;
  int TotalGroup = 0;
  std::string Message;

  LevelAnalyserKeyInfo(ContentColor color, std::optional<CellPosition> frontCurtainPosition, int totalKey,
                       int totalGroup);
  bool isValid() const { return TotalKey == 1 && TotalGroup == 1; }
};

struct LockedAreaAnalyserResult {
  std::string Message;
  bool IsValid = false;
};

struct LevelAnalyserResult {
  std::vector<LevelAnalyserCarInfo> CarMissing;  // one per car colour, in first-met order
  std::vector<LevelAnalyserKeyInfo> KeyInfo;     // key colours, then curtain colours without a key
  std::vector<LockedAreaAnalyserResult> LockedAreas;  // one per locked area, when the whole level was analysed

  bool IsValid() const;
  // "Level Analyser Result:" and one line per problem, then the verdict.
  std::string ToString() const;
};

class LevelAnalyser {
 public:
  // None for an empty cell list.
  static std::optional<LevelAnalyserResult> Analyse(const CellList& cells);
  // The cells' analysis and a locked-area check of each of the level's areas.
  static std::optional<LevelAnalyserResult> AnalyseLevel(const LevelData& level);
  // The lowest curtain of the unbroken curtain column holding `position`;
  // none when the column runs into a position missing from the list.
  static std::optional<CellPosition> RecursiveGetFrontCurtain(CellPosition position, const CellList& cells);
  static LockedAreaAnalyserResult AnalyseLockedArea(const LockedAreaContent* lockedArea);
};

}  // namespace Velmora::LevelEditor
