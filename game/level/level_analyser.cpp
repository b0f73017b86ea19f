/*
 * Counts the cars, keys and curtain groups of a level by colour and turns the counts into verdicts
 * with ready-made messages. Analyse walks the cells once, filling three colour tables, then builds
 * from them one car entry per car colour and one key entry per colour that has a key or a curtain.
 * Curtain groups are told apart by their front cell, which RecursiveGetFrontCurtain finds by
 * walking down the column. AnalyseLevel runs Analyse first and adds one AnalyseLockedArea result
 * per area; LevelAnalyserResult then joins the three lists into one verdict and text.
 */
#include "game/level/level_analyser.hpp"

#include <algorithm>
#include <utility>

#include "engine/json/enum_names.hpp"

namespace Velmora::LevelEditor {
namespace {

// A table keyed by colour that lists its colours in the order first met.
template <class V>
class ColorTable {
 public:
  // Adds a value-initialised entry for a colour not met yet, so a count starts at 0. The returned
  // reference points into the vector, and adding another colour to the same table can invalidate
  // it.
  V& operator[](ContentColor color) {
    for (auto& [key, value] : entries_)
      if (key == color) return value;
    return entries_.emplace_back(color, V{}).second;
  }
  const V* Find(ContentColor color) const {
    for (const auto& [key, value] : entries_)
      if (key == color) return &value;
    return nullptr;
  }
  const std::vector<std::pair<ContentColor, V>>& Entries() const { return entries_; }

 private:
  std::vector<std::pair<ContentColor, V>> entries_;
};

std::string Name(ContentColor color) { return engine::json::EnumText(color); }

const CellData* FindCell(CellPosition position, const CellList& cells) {
  for (const auto& cell : cells)
    if (cell && cell->Pos == position) return cell.get();
  return nullptr;
}

}  // namespace

// Missing reads Excess, so Excess has to stay declared before it in the struct. A total of 4 gives
// Excess 1 and Missing 2; a total of 6 gives 0 and 0.
LevelAnalyserCarInfo::LevelAnalyserCarInfo(ContentColor color, int total)
    : Color(color), Total(total), Excess(total % 3), Missing(Excess == 0 ? 0 : 3 - Excess) {
  // Removing 3 - Missing cars equals removing the excess: for 5 cars Missing is 1, so the text
  // offers adding 1 or removing 2.
  Message = "There are total " + std::to_string(Total) + " " + Name(Color) + " cars, but " + std::to_string(Missing) +
            " are missing. You can add " + std::to_string(Missing) + " more cars or remove " +
            std::to_string(3 - Missing) + " to comply with the merge rule!";
}

LevelAnalyserKeyInfo::LevelAnalyserKeyInfo(ContentColor color, std::optional<CellPosition> frontCurtainPosition,
                                           int totalKey, int totalGroup)
    : Color(color), FrontCurtainPosition(frontCurtainPosition), TotalKey(totalKey), TotalGroup(totalGroup) {
  if (isValid()) {
    Message = "The " + Name(Color) + " color key is correctly set up with 1 group of " + Name(Color) + " curtain";
  } else {
    Message = "There should be one key and one group of " + Name(Color) + " curtain. You have " +
              std::to_string(TotalKey) + " keys and " + std::to_string(TotalGroup) + " groups of " + Name(Color) +
              " curtain";
  }
}

bool LevelAnalyserResult::IsValid() const {
  return std::all_of(CarMissing.begin(), CarMissing.end(), [](const auto& car) { return car.Missing == 0; }) &&
         std::all_of(KeyInfo.begin(), KeyInfo.end(), [](const auto& key) { return key.isValid(); }) &&
         std::all_of(LockedAreas.begin(), LockedAreas.end(), [](const auto& area) { return area.IsValid; });
}

std::string LevelAnalyserResult::ToString() const {
  std::string text = "Level Analyser Result:\n";
  for (const auto& car : CarMissing)
    if (car.Missing != 0) text += "Car:" + car.Message + "\n";
  for (const auto& key : KeyInfo)
    if (!key.isValid()) text += "CarKey:" + key.Message + "\n";
  for (std::size_t i = 0; i < LockedAreas.size(); ++i)
    if (!LockedAreas[i].IsValid) text += "LockedArea " + std::to_string(i) + ":" + LockedAreas[i].Message + "\n";
  text += IsValid() ? "Level is valid\n" : "Level is not valid\n";
  return text;
}

std::optional<LevelAnalyserResult> LevelAnalyser::Analyse(const CellList& cells) {
  if (cells.empty()) return std::nullopt;

  ColorTable<int> carCounts;
  ColorTable<int> keyCounts;
  ColorTable<std::vector<std::optional<CellPosition>>> curtainFronts;

  const auto countCar = [&](const std::shared_ptr<CarContent>& car) {
    if (!car) return;
    ++carCounts[car->Color];
    std::optional<ContentColor> key;
    // A car adds at most one key, of the colour TryGetKey hands back, however many key mechanics
    // it carries.
    if (car->TryGetKey(key)) ++keyCounts[*key];
  };

  for (const auto& cell : cells) {
    if (!cell || !cell->Content) continue;
    switch (cell->Content->Type()) {
      case CellType::Parking:
        countCar(static_cast<const ParkingContent&>(*cell->Content).CarContent);
        break;
      case CellType::Curtain: {
        const auto& curtain = static_cast<const CurtainContent&>(*cell->Content);
        // This reference stays valid for the whole case, because countCar adds to the other two
        // tables only.
        auto& fronts = curtainFronts[curtain.CurtainColor];
        const auto front = RecursiveGetFrontCurtain(cell->Pos, cells);
        // Curtains of one column share a front and so count as one group; two fronts of
        // std::nullopt also compare equal and are stored once.
        if (std::find(fronts.begin(), fronts.end(), front) == fronts.end()) fronts.push_back(front);
        countCar(curtain.CarContent);
        break;
      }
      case CellType::Tunnel: {
        const auto& queue = static_cast<const TunnelContent&>(*cell->Content).CarQueue;
        if (queue)
          for (const auto& car : *queue) countCar(car);
        break;
      }
      case CellType::Wall:
        break;
    }
  }

  LevelAnalyserResult result;
  for (const auto& [color, total] : carCounts.Entries()) result.CarMissing.emplace_back(color, total);
  const auto keyInfo = [&](ContentColor color, int totalKey) {
    const auto* fronts = curtainFronts.Find(color);
    const int groups = fronts ? static_cast<int>(fronts->size()) : 0;
    // A single group whose column runs into a missing cell also has std::nullopt here, so an empty
    // front does not by itself mean a wrong group count.
    const std::optional<CellPosition> front = groups == 1 ? fronts->front() : std::nullopt;
    result.KeyInfo.emplace_back(color, front, totalKey, groups);
  };
  for (const auto& [color, count] : keyCounts.Entries()) keyInfo(color, count);
  for (const auto& [color, fronts] : curtainFronts.Entries())
    if (!keyCounts.Find(color)) keyInfo(color, 0);
  return result;
}

// The cell at the starting position is not checked itself; Analyse passes the position of a
// curtain.
std::optional<CellPosition> LevelAnalyser::RecursiveGetFrontCurtain(CellPosition position, const CellList& cells) {
  // Walks down the column; each step lowers Y, so it ends at row 0 at the latest.
  while (true) {
    if (position.Y <= 0) return position;  // tested first: Y - 1 could overflow
    const CellPosition below(position.X, position.Y - 1);
    const CellData* cell = FindCell(below, cells);
    if (!cell) return std::nullopt;
    // Only the content type is compared, so a column of mixed curtain colours is one unbroken run.
    if (!cell->Content || cell->Content->Type() != CellType::Curtain) return position;
    position = below;
  }
}

std::optional<LevelAnalyserResult> LevelAnalyser::AnalyseLevel(const LevelData& level) {
  std::optional<LevelAnalyserResult> result = Analyse(level.Cells);
  // With no cells there is no result to append to, so the locked areas are left unchecked too.
  if (result && level.LockedAreas)
    for (const auto& area : *level.LockedAreas) result->LockedAreas.push_back(AnalyseLockedArea(area.get()));
  return result;
}

// The first failed check decides the message. The null and empty checks must come before the
// dereferences below them.
LockedAreaAnalyserResult LevelAnalyser::AnalyseLockedArea(const LockedAreaContent* lockedArea) {
  if (!lockedArea) return {"Locked area is null", false};
  if (!lockedArea->Area || lockedArea->Area->empty()) return {"Locked area has no area defined", false};
  if (!lockedArea->Doors || lockedArea->Doors->empty()) return {"Locked area has no exit doors defined", false};
  if (lockedArea->BreakCount <= 0) return {"Locked area break count must be greater than 0", false};
  const auto& area = *lockedArea->Area;
  for (const CellPosition& door : *lockedArea->Doors)
    if (std::find(area.begin(), area.end(), door) == area.end())
      return {"The exit door " + door.ToString() + " is not inside the locked area", false};
  return {"Good to go!", true};
}

}  // namespace Velmora::LevelEditor
