#pragma once
// CarColorCounter: how many parking slots a list of parked cars really takes
// once each complete colour triple is set aside (it is about to merge and
// leave), and where a new car belongs so that cars of one colour stand
// together. Works on any list of cars in slot order (entries are never null)
// and changes nothing outside itself. The colour table is reused by every
// operation, so a counter serves one caller at a time.

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/level/level_enums.hpp"

namespace Velmora::Gameplay {

class Car;

struct CarAnalysisResult {
  int EffectiveCount = 0;
  int InsertionIndex = 0;
};

// The parking plan of a group of cars that must park together.
class CarCollectionAnalysisResult {
 public:
  int EffectiveCount = 0;
  std::unordered_map<const Car*, int> InsertionIndices;

  void SetInsertionIndex(const Car* car, int index) { InsertionIndices[car] = index; }
  int GetInsertionIndex(const Car* car, int defaultIndex) const {
    const auto found = InsertionIndices.find(car);
    return found == InsertionIndices.end() ? defaultIndex : found->second;
  }
};

class CarColorCounter {
 public:
  // Effective count of `cars`; the index just after the last car of
  // `targetColor`, or the end of the list when there is none (or no target).
  CarAnalysisResult AnalyzeSingleCar(const std::vector<Car*>& cars, std::optional<ContentColor> targetColor,
                                     int mergeThreshold);
  // `activeCars` followed by `insertCars`, each new car placed after the last
  // car of its colour among the cars so far; the plan gives each new car's
  // final index once all of them are in.
  CarCollectionAnalysisResult AnalyzeMultipleCar(const std::vector<Car*>& activeCars,
                                                 const std::vector<Car*>& insertCars, int mergeThreshold);
  int CountAllCars(const std::vector<Car*>& cars, int mergeThreshold);
  // Only Settled cars count.
  int CountSettledCars(const std::vector<Car*>& cars, int mergeThreshold);

 private:
  // One more car of `color`; a completed group leaves the running total.
  void ProcessCarColor(ContentColor color, int mergeThreshold, int& totalCount);
  int& CountOf(ContentColor color);

  // A handful of colours at most: a flat table keeps its room between calls.
  std::vector<std::pair<ContentColor, int>> colorCount;
};

}  // namespace Velmora::Gameplay
