#pragma once
// Items laid over the level's cells; the one kind is the locked area.

#include <memory>
#include <optional>
#include <vector>

#include "engine/json/codec.hpp"
#include "game/level/cell_position.hpp"
#include "game/level/content_updateable.hpp"
#include "game/level/level_enums.hpp"

namespace Velmora {

class MapItem {
 public:
  virtual ~MapItem() = default;
  MapItemType Type() const { return type_; }

 protected:
  explicit MapItem(MapItemType type) : type_(type) {}

 private:
  MapItemType type_;
};

template <class T>
class MapItemContentUpdateableBase : public MapItem, public ContentNotifier<T> {
 public:
  void UpdateContent(const T&) override {}

 protected:
  explicit MapItemContentUpdateableBase(MapItemType type) : MapItem(type) {}
};

class LockedAreaContent final : public MapItemContentUpdateableBase<LockedAreaContent> {
 public:
  int BreakCount = 3;  // merges and propeller hits that open it
  ContentDirection ExitDirection = ContentDirection::Down;
  std::optional<std::vector<CellPosition>> Area;
  std::optional<std::vector<CellPosition>> Doors;  // each inside Area

  LockedAreaContent() : MapItemContentUpdateableBase(MapItemType::LockedArea) {}
  // Absent lists become empty ones.
  LockedAreaContent(ContentDirection exitDirection, std::optional<std::vector<CellPosition>> area,
                    std::optional<std::vector<CellPosition>> doors);
};
VELMORA_FIELDS(LockedAreaContent, BreakCount, ExitDirection, Area, Doors)

}  // namespace Velmora

// "Type" (a number) first, then the area's fields.
template <>
struct engine::json::Converter<std::shared_ptr<Velmora::LockedAreaContent>> {
  static void Write(Json& out, const std::shared_ptr<Velmora::LockedAreaContent>& area, const LibraryWriter& writer);
  static void Read(const Json& in, std::shared_ptr<Velmora::LockedAreaContent>& area, const LibraryReader& reader);
};
