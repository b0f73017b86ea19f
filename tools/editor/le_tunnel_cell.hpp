#pragma once
// LE_TunnelCell: a tunnel, its exit side and its queue of cars. While it is
// selected its direction button shows; each press turns the side Down, Left,
// Up, Right, Down. The queue is written back as the record's own list, so
// the queue editor's later changes show in what was written too.

#include <vector>

#include "tools/editor/le_cell.hpp"

namespace Velmora::LevelEditor {

class LE_TunnelCell : public LE_CellOf<TunnelContent> {
 public:
  engine::Image* tunnelImage = nullptr;
  engine::Text* carCountText = nullptr;
  engine::Button* carDirectionButton = nullptr;
  std::string horizontalSprite = "le_tunnel_side";
  std::string verticalSprite = "le_tunnel_down";
  std::string upwardSprite = "le_tunnel_up";

  ContentDirection Direction() const { return contentDirection_; }

  CellType GetCellType() const override { return CellType::Tunnel; }
  void InitDefault(int x, int y, bool focus) override;
  void Init(const CellData& cellData) override;
  void Select(bool value) override;
  std::shared_ptr<CellData> GetCellData() const override;

  void OnClickChangeDirection();
  void UpdateCarCountText();

 private:
  void UpdateSprite();

  ContentDirection contentDirection_ = ContentDirection::Down;
  std::vector<ContentDirection> directions_;
  std::size_t currentDirectionIndex_ = 0;
};

}  // namespace Velmora::LevelEditor
