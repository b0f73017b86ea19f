#pragma once
// What a level cell holds: a road cell, a wall, a curtain or a tunnel. Each
// class fixes its CellType, which is its discriminator "Type" in level files.

#include <memory>
#include <optional>

#include "engine/json/codec.hpp"
#include "game/level/car_content.hpp"
#include "game/level/content_interfaces.hpp"
#include "game/level/content_updateable.hpp"
#include "game/level/mechanic_content.hpp"

namespace Velmora {

class CellContent {
 public:
  virtual ~CellContent() = default;
  CellType Type() const { return type_; }
  // The car on (or hidden in) the cell, when it has one.
  virtual bool TryGetCurrentCar(std::shared_ptr<CarContent>& car) const = 0;
  virtual bool IsWalkable() const = 0;

 protected:
  explicit CellContent(CellType type) : type_(type) {}

 private:
  CellType type_;
};

template <class T>
class CellContentUpdateableBase : public CellContent, public ContentNotifier<T> {
 protected:
  explicit CellContentUpdateableBase(CellType type) : CellContent(type) {}
};

class ParkingContent final : public CellContent, public IDefault<ParkingContent>, public ICloneable<ParkingContent> {
 public:
  std::shared_ptr<Velmora::CarContent> CarContent;  // null for an empty road cell

  ParkingContent() : CellContent(CellType::Parking) {}
  explicit ParkingContent(std::shared_ptr<Velmora::CarContent> car)
      : CellContent(CellType::Parking), CarContent(std::move(car)) {}

  bool TryGetCurrentCar(std::shared_ptr<Velmora::CarContent>& car) const override;
  bool IsWalkable() const override { return CarContent == nullptr; }
  std::shared_ptr<ParkingContent> Default() const override;
  // A clone of its car, or no car.
  std::shared_ptr<ParkingContent> Clone() const override;
};
VELMORA_FIELDS(ParkingContent, CarContent)

class WallContent final : public CellContentUpdateableBase<WallContent>,
                          public IDefault<WallContent>,
                          public ICloneable<WallContent> {
 public:
  std::shared_ptr<MechanicList> Mechanics;  // the wall's lane blockers; may be null

  WallContent() : CellContentUpdateableBase(CellType::Wall) {}
  explicit WallContent(std::shared_ptr<MechanicList> mechanics)
      : CellContentUpdateableBase(CellType::Wall), Mechanics(std::move(mechanics)) {}

  bool TryGetCurrentCar(std::shared_ptr<Velmora::CarContent>& car) const override;
  bool IsWalkable() const override { return false; }
  std::shared_ptr<WallContent> Default() const override;
  // A new wall sharing the same mechanic list.
  std::shared_ptr<WallContent> Clone() const override;
  void UpdateContent(const WallContent& other) override;
  void UpdateMechanic(const std::shared_ptr<MechanicContent>& record, bool isUpdate);
};
VELMORA_FIELDS(WallContent, Mechanics)

class CurtainContent final : public CellContentUpdateableBase<CurtainContent>,
                             public IDefault<CurtainContent>,
                             public IColorable {
 public:
  ContentColor CurtainColor = ContentColor::None;
  std::shared_ptr<Velmora::CarContent> CarContent;  // the car hidden behind; may be null

  CurtainContent() : CellContentUpdateableBase(CellType::Curtain) {}
  CurtainContent(ContentColor curtainColor, std::shared_ptr<Velmora::CarContent> car)
      : CellContentUpdateableBase(CellType::Curtain), CurtainColor(curtainColor), CarContent(std::move(car)) {}

  bool TryGetCurrentCar(std::shared_ptr<Velmora::CarContent>& car) const override;
  bool IsWalkable() const override { return false; }
  // Blue, no car.
  std::shared_ptr<CurtainContent> Default() const override;
  void UpdateContent(const CurtainContent& other) override;
  void UpdateColor(ContentColor color) override;
};
VELMORA_FIELDS(CurtainContent, CurtainColor, CarContent)

class TunnelContent final : public CellContent, public IDefault<TunnelContent>, public ICloneable<TunnelContent> {
 public:
  ContentDirection Direction = ContentDirection::Down;  // the side its cars come out on
  std::optional<CarList> CarQueue;                       // the cars it releases, front first

  TunnelContent() : CellContent(CellType::Tunnel) {}
  TunnelContent(ContentDirection direction, std::optional<CarList> carQueue)
      : CellContent(CellType::Tunnel), Direction(direction), CarQueue(std::move(carQueue)) {}

  bool TryGetCurrentCar(std::shared_ptr<Velmora::CarContent>& car) const override;
  bool IsWalkable() const override { return false; }
  // Down, a queue of one red car without mechanics.
  std::shared_ptr<TunnelContent> Default() const override;
  // Same direction, a new list of clones of the queued cars.
  std::shared_ptr<TunnelContent> Clone() const override;
};
VELMORA_FIELDS(TunnelContent, Direction, CarQueue)

}  // namespace Velmora

// "Type" first, then the content's fields.
template <>
struct engine::json::Converter<std::shared_ptr<Velmora::CellContent>> {
  static void Write(Json& out, const std::shared_ptr<Velmora::CellContent>& content, const LibraryWriter& writer);
  static void Read(const Json& in, std::shared_ptr<Velmora::CellContent>& content, const LibraryReader& reader);
};
