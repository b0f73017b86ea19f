#pragma once
// LockedAreaVisualizer: lays out the locked areas of a level: a door segment
// on the exit side of every door cell, a fence segment on every other edge
// between an area cell and a cell outside it (one fence where two areas
// meet), and a pole at every end of a straight fence run. A record it cannot
// lay out (missing, without cells, without a door cell inside its area, or
// reaching off the board) is logged and skipped, and the others are laid out
// as if it were not there. Fence pictures are children of their area's
// object, which the caller owns and destroys; poles are children of the
// holder and belong to the visualizer until Clear.

#include <unordered_set>
#include <vector>

#include "engine/core/object.hpp"
#include "game/level/level_data.hpp"
#include "game/mechanics/barrier.hpp"
#include "game/mechanics/locked_area_config.hpp"
#include "game/mechanics/pole.hpp"

namespace Velmora::Gameplay {

class LockedAreaVisualizer {
 public:
  explicit LockedAreaVisualizer(const LockedAreaContext& context) : context(context) {}

  // An area object for every record it can lay out, appended to `areas` in
  // record order.
  void VisualizeAreas(const LockedAreaList& contents, std::vector<engine::Handle<LockedArea>>& areas);
  std::vector<PathFinding::BlockedMovement> GetBarrierBlockedMovements() const;
  void Clear();

  const std::unordered_set<Barrier>& Barriers() const { return barriers; }
  const std::unordered_set<Barrier>& Doors() const { return doors; }
  // The poles made, lowest first.
  const std::vector<Pole>& Poles() const { return poles; }

 private:
  bool CanLayOut(const LockedAreaContent* content) const;
  void GenerateBarriers(const LockedAreaContent& content, LockedArea& area);
  void InstantiateBorderVisual(ContentDirection side, engine::Vector3 localPosition, engine::GameObject* parent);
  void GeneratePole(engine::GameObject* parent);

  const LockedAreaContext& context;
  std::unordered_set<Barrier> barriers;
  std::unordered_set<Barrier> doors;
  std::vector<Pole> poles;
  std::vector<engine::Handle<engine::GameObject>> poleVisualGo;
};

}  // namespace Velmora::Gameplay
