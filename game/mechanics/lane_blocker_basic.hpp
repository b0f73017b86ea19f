#pragma once
// LaneBlockerBasic: a lane gate that swaps between closed and open on every
// merge, then asks the grid for the dead-end check, until it is opened for
// good (ForceHardOpen, the continue after a dead end). Its live state is its
// own; the level record keeps the state the level starts with.

#include <vector>

#include "game/mechanics/lane_blocker.hpp"

namespace Velmora::Gameplay {

class LaneBlockerBasic : public LaneBlockerOf<LaneBlockerBasicContent> {
 public:
  bool IsOpenPermanent() const { return isOpenPermanent_; }
  void OnMergeCar(const std::vector<Velmora::Gameplay::Car*>& mergedCars);
  void ForceHardOpen();
  void OnReleaseToPool() override;

 protected:
  void Init(const std::shared_ptr<LaneBlockerBasicContent>& content) override;
  void OnDestroy() override;

 private:
  void Unsubscribe();

  bool isOpenPermanent_ = false;
  bool subscribed_ = false;
};

}  // namespace Velmora::Gameplay
