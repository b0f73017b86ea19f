/*
 * Builds one game object that carries a particle system together with what it points at. The item
 * catalogue is loaded into a component of that object, a child canvas holds the pool of item
 * views, and the particle system is added last and given the addresses of both. Catalogue, spawner
 * and container sit on the object or under it, so the raw pointers stay within one object tree.
 */
#include "game/app/reward_flights.hpp"

#include <memory>
#include <optional>

#include "engine/io/config_resource.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"
#include "kit/data/item_so.hpp"
#include "kit/ui/item_ui.hpp"
#include "kit/ui/item_ui_spawner.hpp"

namespace Velmora::App {

namespace {

using engine::GameObject;
using ZIDeroRor::Data::ItemSO;
using ZIDeroRor::UI::ItemUI;

constexpr const char* kItemCatalogue = "Config/ItemSO";
constexpr int kFlightsSortingOrder = 60;  // over the header and every popup, under the loading screen

// Owns the catalogue the particle system points at.
class ItemCatalogueHolder : public engine::Component {
 public:
  // Held by value, so its address stays put while the component lives; the particle system keeps
  // that address.
  ItemSO catalogue;
};


// One view is a root with an icon image and an amount text as children, both wired into the view
// before it is returned.
engine::Template<ItemUI> ItemViewTemplate() {
  return {"ItemUI", [](GameObject* parent) {
            GameObject* object = GameObject::CreateUI("ItemUI", parent);
            auto* view = object->AddComponent<ItemUI>();
            view->itemSprite = GameObject::CreateUI("Icon", object)->AddComponent<engine::Image>();
            view->quantity = GameObject::CreateUI("Amount", object)->AddComponent<engine::Text>();
            return view;
          }};
}

}  // namespace

Particles::VelmoraParticleSystem* CreateRewardFlights(GameObject* parent) {
  GameObject* object = GameObject::Create("VelmoraParticleSystem", parent);
  auto* holder = object->AddComponent<ItemCatalogueHolder>();
  // When the load yields nothing, the holder keeps its default-constructed catalogue, so the
  // pointer taken from it below still points at a real object.
  if (std::optional<ItemSO> catalogue = engine::LoadConfigResource<ItemSO>(kItemCatalogue, "RewardFlights")) holder->catalogue = std::move(*catalogue);

  GameObject* flights = GameObject::CreateUI("RewardFlights", object);
  flights->AddComponent<engine::Canvas>()->sortingOrder = kFlightsSortingOrder;
  GameObject* icons = GameObject::CreateUI("ItemViews", flights);
  auto* spawner = icons->AddComponent<ZIDeroRor::UI::ItemUISpawner>();
  spawner->pool = icons->AddComponent<ZIDeroRor::UI::ItemUIPool>(ItemViewTemplate());

  auto* particles = object->AddComponent<Particles::VelmoraParticleSystem>();
  particles->itemSOConfig = &holder->catalogue;
  particles->itemUISpawner = spawner;
  particles->particleContainer = &flights->transform();
  particles->EasingX = engine::AnimationCurve({{0, 0.2f}, {1, -0.2f}});
  particles->EasingY = engine::AnimationCurve({{0, 0.1f}, {1, 0.3f}});
  particles->MasterPassCupEasingY = engine::AnimationCurve({{0, 0.1f}, {1, 0.3f}});
  particles->twoStageItemUIParticleToHeaderViewTask = std::make_shared<Particles::TwoStageItemUIParticleToHeaderViewTask>();
  return particles;
}

}  // namespace Velmora::App
