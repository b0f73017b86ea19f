/*
 * Turns an asset key into a world object for a tutorial and manages two separate things: the load
 * handle and the object. Load fills both or, on failure, leaves the handle released. The setters
 * do nothing while there is no object, so a tutorial can call them on a part that failed.
 */
#include "game/tutorials/tutorial_asset_part.hpp"

#include <exception>

#include "engine/core/log.hpp"
#include "engine/core/sprite_renderer.hpp"
#include "engine/core/world.hpp"
#include "engine/json/json.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"

namespace Velmora::Tutorials {

TutorialAssetPart::~TutorialAssetPart() { Destroy(); }

engine::Task<bool> TutorialAssetPart::Load(std::string key, int sortOrder) {
  try {
    handle_ = co_await engine::Assets::LoadAsync(key);
    // Emptied first, as a field absent from the JSON would otherwise keep an earlier load's value.
    content_ = {};
    engine::json::utility::FromJsonOverwrite(handle_.Text(), content_);
  } catch (const std::exception& error) {
    engine::Log::Error("[Tutorial] Failed to load " + key + ": " + error.what());
    // Also reached when the asset loaded but its JSON did not read.
    handle_.Release();
    co_return false;
  }
  engine::GameObject* object = engine::GameObject::CreateUI(key);
  object->SetActive(false);
  object->AddComponent<engine::Canvas>()->sortingOrder = sortOrder;
  auto* sorting = object->AddComponent<engine::SortingGroup>();
  sorting->SetSortingLayerName(kTopLayer);
  sorting->sortingOrder = sortOrder;
  // Text wins if the asset has both; with neither, the object is a bare canvas.
  if (!content_.Text.empty()) {
    object->AddComponent<engine::Text>()->text = content_.Text;
  } else if (!content_.Sprite.empty()) {
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = content_.Sprite;
    image->raycastTarget = false;
  }
  object_ = object;
  co_return true;
}

void TutorialAssetPart::SetActive(bool active) {
  if (engine::GameObject* object = Object()) object->SetActive(active);
}

void TutorialAssetPart::SetSortingLayer(const std::string& layer) {
  if (engine::GameObject* object = Object())
    if (auto* sorting = object->GetComponent<engine::SortingGroup>()) sorting->SetSortingLayerName(layer);
}

// Leaves the load handle to Release. A second call finds no object and does nothing.
void TutorialAssetPart::Destroy() {
  if (engine::GameObject* object = Object()) engine::Destroy(object);
  object_ = nullptr;
}

}  // namespace Velmora::Tutorials
