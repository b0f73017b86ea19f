#pragma once
// Chain: the mechanic a chained car carries: the id of its chain and the
// point of its look that the chain's bridges hang from. It never blocks; the
// chained movement moves the chain's cars together. The anchor is a child
// the template builds, owned through the mechanic's object.

#include "game/mechanics/mechanic.hpp"

namespace Velmora::Gameplay {

class Chain : public MechanicOf<ChainContent> {
 public:
  engine::GameObject* BridgeAnchor = nullptr;

  int ChainId() const { return chainId_; }
  void OnCarMoved() override {}
  void OnNeighborMoved() override {}
  bool IsDone() const override { return false; }

 protected:
  void Init(const std::shared_ptr<ChainContent>& content) override { chainId_ = content ? content->ChainId : -1; }

 private:
  int chainId_ = -1;
};

}  // namespace Velmora::Gameplay
