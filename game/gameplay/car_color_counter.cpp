/*
 * Works out how many cars remain once groups of mergeThreshold cars of one colour have merged,
 * without changing the cars or the lists passed in. The counting methods share colorCount and
 * clear it first, so one object can run only one count at a time. The lists must not hold null
 * pointers.
 */
#include "game/gameplay/car_color_counter.hpp"

#include "game/gameplay/car.hpp"

namespace Velmora::Gameplay {

int& CarColorCounter::CountOf(ContentColor color) {
  for (auto& [c, count] : colorCount)
    if (c == color) return count;
  return colorCount.emplace_back(color, 0).second;
}

// The caller has to count the car in totalCount before calling, because a full group takes all its
// cars off, this one included.
void CarColorCounter::ProcessCarColor(ContentColor color, int mergeThreshold, int& totalCount) {
  int& count = CountOf(color);
  ++count;
  // A threshold below one never completes a group.
  if (mergeThreshold > 0 && count >= mergeThreshold) {
    count = 0;
    totalCount -= mergeThreshold;
  }
}

// With threshold 3, target R and cars R R B R, the total is 4-3 = 1 and the position is 4, just
// after the last R. Without a match it is the list's size.
CarAnalysisResult CarColorCounter::AnalyzeSingleCar(const std::vector<Car*>& cars,
                                                    std::optional<ContentColor> targetColor, int mergeThreshold) {
  colorCount.clear();
  int total = 0;
  std::optional<int> last;
  for (std::size_t i = 0; i < cars.size(); ++i) {
    const ContentColor color = cars[i]->Color();
    ++total;
    if (targetColor && color == *targetColor) last = static_cast<int>(i) + 1;
    ProcessCarColor(color, mergeThreshold, total);
  }
  return {total, last.value_or(static_cast<int>(cars.size()))};
}

CarCollectionAnalysisResult CarColorCounter::AnalyzeMultipleCar(const std::vector<Car*>& activeCars,
                                                                const std::vector<Car*>& insertCars,
                                                                int mergeThreshold) {
  std::vector<Car*> working(activeCars);
  working.reserve(activeCars.size() + insertCars.size());
  colorCount.clear();
  int total = static_cast<int>(working.size());
  for (const Car* car : working) ProcessCarColor(car->Color(), mergeThreshold, total);

  CarCollectionAnalysisResult result;
  for (Car* car : insertCars) {
    const ContentColor color = car->Color();
    int idx = static_cast<int>(working.size());
    for (std::size_t i = working.size(); i-- > 0;) {
      if (working[i]->Color() == color) {
        idx = static_cast<int>(i) + 1;
        break;
      }
    }
    // Cars planned earlier at or behind the new place move back by one. For R B R plus R, then B,
    // the R is planned at 3, the B goes in at 2 and the R becomes 4. Merged cars stay in working,
    // so indices count them.
    for (auto& [planned, index] : result.InsertionIndices)
      if (index >= idx) ++index;
    working.insert(working.begin() + idx, car);
    result.SetInsertionIndex(car, idx);
    ++total;
    ProcessCarColor(color, mergeThreshold, total);
  }
  result.EffectiveCount = total;
  return result;
}

int CarColorCounter::CountAllCars(const std::vector<Car*>& cars, int mergeThreshold) {
  colorCount.clear();
  int total = 0;
  for (const Car* car : cars) {
    ++total;
    ProcessCarColor(car->Color(), mergeThreshold, total);
  }
  return total;
}

int CarColorCounter::CountSettledCars(const std::vector<Car*>& cars, int mergeThreshold) {
  colorCount.clear();
  int total = 0;
  for (const Car* car : cars) {
    // Cars not yet settled count neither towards the total nor towards a group.
    if (car->State != CarState::Settled) continue;
    ++total;
    ProcessCarColor(car->Color(), mergeThreshold, total);
  }
  return total;
}

}  // namespace Velmora::Gameplay
