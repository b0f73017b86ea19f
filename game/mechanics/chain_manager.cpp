/*
 * Groups cars by chain id as they register, then turns each group into a ChainInfo with its
 * bridges and an adjacency flag. Later lookups and breaks work on those infos, not on the
 * registration list. Breaking a chain removes its bridges but keeps its info and car list, which
 * callers still need to strip the cars.
 */
#include "game/mechanics/chain_manager.hpp"

#include <algorithm>
#include <deque>
#include <set>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "game/gameplay/car.hpp"
#include "game/mechanics/chain.hpp"

namespace Velmora::Gameplay {

namespace {

// Null for a null car or one without a chain mechanic; the bridge is then created with that end
// unset.
engine::GameObject* AnchorOf(const Car* car) {
  Chain* chain = nullptr;
  return car != nullptr && car->TryGetMechanic(MechanicType::Chain, chain) ? chain->BridgeAnchor : nullptr;
}

}  // namespace

// Flood fill from the first car over the cars' own cells. (0,0), (0,1), (1,1) is one group; (0,0),
// (1,1) is not, since diagonals do not connect.
bool ChainInfo::IsAllCarsAdjacent(const std::vector<Car*>& cars) {
  if (cars.size() < 2) return true;
  auto key = [](CellPosition cell) { return std::pair{cell.X, cell.Y}; };
  std::set<std::pair<int, int>> cells;
  for (const Car* car : cars) cells.insert(key(car->CellPosition()));
  // Two cars on one cell collapse into one set entry, which counts as not adjacent.
  if (cells.size() < cars.size()) return false;
  std::set<std::pair<int, int>> visited{key(cars.front()->CellPosition())};
  std::deque<CellPosition> queue{cars.front()->CellPosition()};
  while (!queue.empty()) {
    const CellPosition at = queue.front();
    queue.pop_front();
    for (const CellPosition next : {CellPosition{at.X, at.Y + 1}, CellPosition{at.X, at.Y - 1},
                                    CellPosition{at.X - 1, at.Y}, CellPosition{at.X + 1, at.Y}})
      if (cells.count(key(next)) && visited.insert(key(next)).second) queue.push_back(next);
  }
  return visited.size() == cars.size();
}

ChainManager::ChainManager(const ChainConfig* chainConfig) : chainConfig_(chainConfig) {}

void ChainManager::RegisterCar(int chainId, Car* car) {
  auto entry = std::find_if(chainDictionary_.begin(), chainDictionary_.end(),
                            [chainId](const auto& chain) { return chain.first == chainId; });
  if (entry == chainDictionary_.end()) entry = chainDictionary_.insert(chainDictionary_.end(), {chainId, {}});
  entry->second.push_back(car);
}

// Infos are appended to those already held, so run it once per registration round.
void ChainManager::CreateChain() {
  if (chainDictionary_.empty()) return;
  if (!chainBridgeCollection_) chainBridgeCollection_ = engine::GameObject::Create("ChainBridgeCollection");
  for (const auto& [id, cars] : chainDictionary_) {
    ChainInfo info(id);
    for (std::size_t i = 0; i < cars.size(); ++i) {
      if (i + 1 < cars.size() && chainConfig_ != nullptr && chainConfig_->ChainBridgeTemplate) {
        ChainBridge* bridge = engine::Instantiate(chainConfig_->ChainBridgeTemplate, chainBridgeCollection_.get());
        if (bridge != nullptr) {
          bridge->StartPoint = AnchorOf(cars[i]);
          bridge->EndPoint = AnchorOf(cars[i + 1]);
          info.ChainBridge.emplace_back(bridge);
        }
      }
      info.Cars.push_back(cars[i]);
    }
    // Needs the full car list, and fixes the flag from the cells held at this moment.
    info.CalculateAdjacency();
    chainInfos_.push_back(std::move(info));
  }
}

// Points into the vector, so it is invalid once chains are added or cleared.
ChainInfo* ChainManager::TryGetInfoChainId(int id) {
  auto found = std::find_if(chainInfos_.begin(), chainInfos_.end(), [id](const ChainInfo& info) { return info.Id == id; });
  return found != chainInfos_.end() ? &*found : nullptr;
}

bool ChainManager::BreakChain(int chainId) {
  ChainInfo* info = TryGetInfoChainId(chainId);
  if (info == nullptr) return false;
  // Handles whose bridge is already gone are skipped.
  for (const engine::Handle<ChainBridge>& bridge : info->ChainBridge)
    if (ChainBridge* alive = bridge.get()) engine::Destroy(&alive->gameObject());
  info->ChainBridge.clear();
  return true;
}

void ChainManager::Clear() {
  chainDictionary_.clear();
  chainInfos_.clear();
  if (engine::GameObject* collection = chainBridgeCollection_.get()) engine::Destroy(collection);
  // Lets the next CreateChain make a new collection.
  chainBridgeCollection_ = nullptr;
}

}  // namespace Velmora::Gameplay
