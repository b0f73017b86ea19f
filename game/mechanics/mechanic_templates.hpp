#pragma once
// The mechanic templates as the gameplay scene authors them (one row per
// mechanic class) and the looks they share. The configs the mechanics point
// at are process-wide and live for the run; the instances belong to the
// mechanic pool.

#include "game/mechanics/chain_bridge.hpp"
#include "game/mechanics/key.hpp"
#include "game/mechanics/lane_blocker.hpp"
#include "game/mechanics/mechanic_config.hpp"

namespace Velmora::Gameplay {

// Parts of a box: the base and three plates.
inline constexpr int kMysteriousBoxParts = 4;

const KeyConfig& DefaultKeyConfig();
const LaneBlockerConfig& DefaultLaneBlockerConfig();
// MysteriousBox, Key, Propeller, LaneBlockerBasic, LaneBlockerBreak and Chain.
MechanicConfig DefaultMechanicConfig();
// The bridge between chained cars: links of two alternating sprites.
ChainConfig DefaultChainConfig();

}  // namespace Velmora::Gameplay
