#pragma once
// CurtainCell: a car hidden behind a coloured curtain. While locked it blocks
// everything: not walkable, its car neither tappable nor visible, tunnels do
// not feed it, its car's mechanics hear no neighbour moves. The key's handler
// opens a whole group (logic first, then the visuals).

#include <string>
#include <vector>

#include "engine/core/sprite_renderer.hpp"
#include "engine/tasks/task.hpp"
#include "game/gameplay/cell.hpp"

namespace Velmora::Gameplay {

struct CurtainConfigData {
  ContentColor Color = ContentColor::None;
  std::string CurtainSprite;
};

// Layout numbers in grid units; the defaults are those of a new asset.
struct CurtainConfig {
  float EntranceDefaultPositionY = -0.138f;
  float CurtainConjunctionPositionY = 0.5f;
  float CurtainConjunctionHeight = 0.5f;
  float TunnelConjunctionPositionY = 0.5f;
  float TunnelConjunctionHeight = 0.5f;
  float EntrancePositionYForTunnelAnimation = 0;
  float CoverDefaultPositionY = 0.5f;
  float CoverDefaultHeight = 0.5f;
  std::vector<CurtainConfigData> Configs;

  const CurtainConfigData* TryGetCurtainConfig(ContentColor color) const {
    for (const auto& row : Configs)
      if (row.Color == color) return &row;
    return nullptr;
  }
};

class CurtainCell : public CellCarAssignable<CurtainContent> {
 public:
  using Cell::Init;

  engine::GameObject* curtainVisual = nullptr;
  engine::GameObject* entranceGo = nullptr;
  engine::GameObject* lockGo = nullptr;
  engine::GameObject* doorGo = nullptr;
  const Velmora::Gameplay::CurtainConfig* curtainConfig = nullptr;  // owned by the scene set-up
  engine::SpriteRenderer* curtainCoverSpriteView = nullptr;

  ContentColor CurtainColor() const { return curtainColor_; }
  bool IsCurtainUnlocked() const { return isCurtainUnlocked_; }
  engine::GameObject* CurtainVisual() const { return curtainVisual; }
  engine::GameObject* LockObject() const { return lockGo; }

  void SetCoverColor(ContentColor color);
  // Fits the cover to the cell directly above (none: unchanged).
  void SetConjunction(Cell* northCell);
  void AssignCar(Velmora::Gameplay::Car* car, bool snapToPosition) override;
  bool CanAssignCar() const override { return isCurtainUnlocked_; }
  bool CanMoveCar() const override { return isCurtainUnlocked_ && Car() != nullptr; }
  void OnNeighborMoved() override;
  // Locked: a curtain record (never walkable); unlocked: a road record.
  std::shared_ptr<Velmora::CellData> GetCellData() const override;
  void SetUnlockCurtainLogic(bool isUnlock) {
    isCurtainUnlocked_ = isUnlock;
    NotifyChanged();
  }
  engine::Task<void> OpenVisualDoor();
  engine::Task<void> RevealCar(float delay);
  engine::Task<void> UnlockCurtain();
  void OnReleaseToPool() override;
  void ResetVisual();

 protected:
  void Init(const std::shared_ptr<CurtainContent>& content) override;

 private:
  void SetCover(float height, float positionY);
  const Velmora::Gameplay::CurtainConfig& Config() const;

  ContentColor curtainColor_ = ContentColor::None;
  bool isCurtainUnlocked_ = false;
};

}  // namespace Velmora::Gameplay
