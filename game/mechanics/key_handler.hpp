#pragma once
// KeyHandler: the work of a fired key. It opens the key colour's curtain
// group at once (before any animation), flies the key to the front curtain's
// lock, gives the key back to the mechanic pool, plays the opening and then
// lets the tunnel behind the group release its next car. Keeps no state
// between triggers; one serves every key of every level.

#include "game/mechanics/key.hpp"
#include "game/mechanics/mechanic_handler.hpp"

namespace Velmora::Gameplay {

class GridManager;

class KeyHandler : public MechanicHandler<Key> {
 public:
  static constexpr const char* kFlightLayer = "Top";
  explicit KeyHandler(GridManager* gridManager) : gridManager_(gridManager) {}

  float moveTime = 0.8f;

 protected:
  void Trigger(Key* key) override;

 private:
  GridManager* gridManager_;
};

}  // namespace Velmora::Gameplay
