#pragma once
// TunnelCell: a queue of cars released one at a time onto the cell in front
// (its entry cell) whenever that cell is empty and accepts a car. The queue
// is the level record's own list: releasing a car takes it off that list.
// Released cars come from the car factory; the grid adopts them.

#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/task.hpp"
#include "game/gameplay/cell.hpp"

namespace Velmora::Gameplay {

// The look of one tunnel direction; the tunnel instantiates it and owns it.
class TunnelDirectionVisual : public engine::Component {
 public:
  engine::GameObject* doorGo = nullptr;
  engine::GameObject* tunnelSpriteRootGo = nullptr;
  engine::GameObject* carPoint = nullptr;
  engine::GameObject* maskG0 = nullptr;
  std::string textCount;  // the counter's text

  engine::GameObject* DoorGo() const { return doorGo; }
  engine::GameObject* TunnelSpriteRootGo() const { return tunnelSpriteRootGo; }
  engine::GameObject* CarPoint() const { return carPoint; }
  void UpdateTextCount(int count) { textCount = std::to_string(count); }
  void SetActiveMask(bool active) {
    if (maskG0 != nullptr) maskG0->SetActive(active);
  }
};

struct TunnelConfigData {
  ContentDirection Direction = ContentDirection::Down;
  engine::Template<TunnelDirectionVisual> Visual;
};

struct TunnelConfig {
  std::vector<TunnelConfigData> Configs;
  const TunnelConfigData* TryGetTunnelConfigData(ContentDirection direction) const {
    for (const auto& row : Configs)
      if (row.Direction == direction) return &row;
    return nullptr;
  }
};

class TunnelCell : public CellOf<TunnelContent> {
 public:
  using Cell::Init;

  MulticastEvent<Velmora::Gameplay::Car*> OnSpawnCar;
  const Velmora::Gameplay::TunnelConfig* tunnelConfig = nullptr;  // owned by the scene set-up
  float delaySpawnTimeInSeconds = 0.05f;

  Velmora::CellPosition EntryCellPosition() const { return entryCellPosition_; }
  void SetEntryCellPosition(Velmora::CellPosition position) { entryCellPosition_ = position; }
  TunnelDirectionVisual* TunnelVisual() const { return tunnelVisual_.get(); }
  bool IsOpenDoorVisual() const { return isOpenDoorVisual_; }
  // The cars not yet released (0 without a queue).
  int QueueLength() const;

  // The grid hands over the entry cell once every cell exists.
  void SnapshotEntryCell(Cell* cell);
  void CheckAndSpawnNextCar();
  void OnSpawnNextCar();
  engine::Task<void> PlayDoorAnimation(bool open);
  engine::Task<void> PlaySpawnAnimation();
  // The tunnel's own record, whose queue holds the cars not yet released.
  std::shared_ptr<Velmora::CellData> GetCellData() const override;
  bool CanMoveCar() const override { return false; }
  void OnReleaseToPool() override;

 protected:
  void Init(const std::shared_ptr<TunnelContent>& content) override;
  void OnDestroy() override;

 private:
  static engine::Task<void> SpawnNextCar(TunnelCell* tunnel);
  void Unsubscribe();

  Velmora::CellPosition entryCellPosition_;
  engine::Handle<TunnelDirectionVisual> tunnelVisual_;
  ICarAssignable* entryCell_ = nullptr;
  engine::Handle<Cell> entryCellObject_;
  bool isOpenDoorVisual_ = false;
};

}  // namespace Velmora::Gameplay
