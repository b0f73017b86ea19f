#pragma once
// CarFactory: pooled cars with the look of their colour, from the player's
// skin in use for that colour when there is one, else from the car config.
// The first factory is the static instance; a later one removes itself.

#include <memory>
#include <optional>

#include "game/gameplay/car.hpp"
#include "game/gameplay/car_config.hpp"
#include "game/gameplay/generic_factory.hpp"

namespace Velmora::Gameplay {

class CarFactory : public GenericFactory<Car> {
 public:
  CarConfig carConfig;

  static CarFactory* Instance() { return instance_.get(); }

  engine::Task<void> OnInited() override;
  // A car initialised for the content, or none (nothing stays taken).
  Car* GetCar(std::shared_ptr<CarContent> carContent);
  // A taken car that was reset where it stands (Car::OnReleaseToPool), given
  // new content as GetCar would give it; without a look for the content it
  // goes back to the pool and none is returned.
  Car* RetakeCar(Car* car, std::shared_ptr<CarContent> carContent);

 protected:
  void Awake() override;
  void OnReleaseProduct(Car* product) override;

 private:
  // Logged when there is none.
  std::optional<CarConfigData> LookOf(ContentColor color) const;
  static void SetUp(Car* car, std::shared_ptr<CarContent> carContent, const CarConfigData& look);

  static inline engine::Handle<CarFactory> instance_;
};

}  // namespace Velmora::Gameplay
