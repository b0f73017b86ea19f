#pragma once
// Test helpers of the boosters: the level run on mechanic boards, with the
// boosters asked and used as the level run's buttons would.

#include "game/mechanics/mechanic_run_test_support.hpp"

namespace Velmora::Gameplay::Testing {

class BoosterFixture : public MechanicRunFixture {
 protected:
  using ItemType = ZIDeroRor::Data::ItemType;

  bool CanUse(ItemType booster) { return scene.game->CheckCanUseBooster(booster); }
  void Use(ItemType booster) { scene.game->UseBooster(booster); }
};

}  // namespace Velmora::Gameplay::Testing
