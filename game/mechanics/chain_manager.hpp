#pragma once
// ChainManager: the chains of the running level. The grid registers every
// chained car while it builds, then asks for the chains once: cars grouped by
// chain id in registration order, and a bridge between every two consecutive
// cars of a chain. Owned by the grid; the cars are the grid's; the bridges
// live under one collection object the manager creates in the active scene
// and destroys on Clear. Main thread.

#include <vector>

#include "game/mechanics/chain_bridge.hpp"

namespace Velmora::Gameplay {

class Car;

struct ChainInfo {
  int Id = 0;
  // One per pair of consecutive cars; emptied when the chain breaks.
  std::vector<engine::Handle<Velmora::Gameplay::ChainBridge>> ChainBridge;
  std::vector<Velmora::Gameplay::Car*> Cars;  // registration order
  bool IsCarsAdjacent = true;  // the cars' cells form one 4-connected group

  explicit ChainInfo(int id) : Id(id) {}
  void CalculateAdjacency() { IsCarsAdjacent = IsAllCarsAdjacent(Cars); }
  static bool IsAllCarsAdjacent(const std::vector<Velmora::Gameplay::Car*>& cars);
};

class ChainManager {
 public:
  explicit ChainManager(const ChainConfig* chainConfig);
  ChainManager(const ChainManager&) = delete;
  ChainManager& operator=(const ChainManager&) = delete;

  void RegisterCar(int chainId, Car* car);
  // Builds the chains and their bridges from the registered cars.
  void CreateChain();
  // The first chain of that id; null when there is none.
  ChainInfo* TryGetInfoChainId(int id);
  // Destroys the chain's bridges; false when no chain has that id.
  bool BreakChain(int chainId);
  void Clear();

  const std::vector<ChainInfo>& ChainInfos() const { return chainInfos_; }

 private:
  const ChainConfig* chainConfig_;
  std::vector<std::pair<int, std::vector<Car*>>> chainDictionary_;  // first registration order
  engine::Handle<engine::GameObject> chainBridgeCollection_;
  std::vector<ChainInfo> chainInfos_;
};

}  // namespace Velmora::Gameplay
