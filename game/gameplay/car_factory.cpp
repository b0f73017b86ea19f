/*
 * Hands out pooled cars dressed for their content. The look for the colour is resolved first, and
 * only then is a car taken from the pool and initialised, so a failed lookup leaves no car taken.
 * Retaking uses the same lookup but starts with a car that is already out.
 */
#include "game/gameplay/car_factory.hpp"

#include "engine/core/log.hpp"
#include "engine/json/enum_names.hpp"
#include "game/gameplay/level_events.hpp"

namespace Velmora::Gameplay {

void CarFactory::Awake() {
  // The handle reads as empty once its factory is destroyed, so a factory that wakes after that
  // can become the instance.
  if (!instance_) {
    instance_ = this;
    return;
  }
  if (instance_.get() != this) engine::Destroy(&gameObject());
}

engine::Task<void> CarFactory::OnInited() {
  productTemplate = carConfig.DefaultCarTemplate;
  co_await GenericFactory<Car>::OnInited();
}

std::optional<CarConfigData> CarFactory::LookOf(ContentColor color) const {
  std::optional<CarConfigData> look;
  const std::optional<CarConfigData> standard = carConfig.TryGetCarConfig(color);
  if (LevelQueries::CarSkinInUse) look = LevelQueries::CarSkinInUse(color);
  // A skin without eyes of its own wears its colour's.
  if (look && !look->CarVisualEyeTemplate && standard) look->CarVisualEyeTemplate = standard->CarVisualEyeTemplate;
  // Covers both an unset skin query and a query that has no skin for this colour.
  if (!look) look = standard;
  if (!look)
    engine::Log::Error("Can not get car config data of color: " + engine::json::EnumText(color) +
                       ", failed to init car");
  return look;
}

void CarFactory::SetUp(Car* car, std::shared_ptr<CarContent> carContent, const CarConfigData& look) {
  car->transform().localScale = {1, 1, 1};
  car->Init(std::move(carContent), look);
}

Car* CarFactory::GetCar(std::shared_ptr<CarContent> carContent) {
  if (!carContent) return nullptr;
  // The colour must be read here, before the content is moved into SetUp.
  const std::optional<CarConfigData> look = LookOf(carContent->Color);
  if (!look) return nullptr;
  Car* car = GetProduct();
  if (car == nullptr) return nullptr;
  SetUp(car, std::move(carContent), *look);
  return car;
}

Car* CarFactory::RetakeCar(Car* car, std::shared_ptr<CarContent> carContent) {
  // Null content and a missing look share one exit, which releases the car; after a null return
  // the caller must drop its pointer.
  const std::optional<CarConfigData> look = carContent ? LookOf(carContent->Color) : std::nullopt;
  if (!look) {
    Release(car);
    return nullptr;
  }
  car->gameObject().SetActive(true);
  SetUp(car, std::move(carContent), *look);
  return car;
}

void CarFactory::OnReleaseProduct(Car* product) {
  GenericFactory<Car>::OnReleaseProduct(product);
  product->OnReleaseToPool();
}

}  // namespace Velmora::Gameplay
