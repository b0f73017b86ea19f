/*
 * Hands out pooled item views wired to return themselves, and undoes that wiring when they come
 * back. Both ways back, a direct Release or the view's own recycle request, drop the handler
 * before the pool gets the view.
 */
#include "kit/ui/item_ui_spawner.hpp"

#include "engine/core/game_object.hpp"

namespace ZIDeroRor::UI {

namespace {
// Names the same spawner and method each time, so a Remove built here matches an earlier Add.
Listener<void(ItemUI*)> RecycleHandler(ItemUISpawner* spawner) {
  return {spawner, &ItemUISpawner::OnRequestRecyclable_ReleaseItemUIBackToPool};
}
}  // namespace

ItemUI* ItemUISpawner::TakeRecyclable() {
  ItemUI* view = SpawnParticle();
  if (view == nullptr) return nullptr;
  // A view given back by Release still holds its handler: never two.
  view->OnRequestRecycle.Remove(RecycleHandler(this));
  view->OnRequestRecycle.Add(RecycleHandler(this));
  return view;
}

ItemUI* ItemUISpawner::GetRecyclableProduct() {
  ItemUI* view = TakeRecyclable();
  if (view == nullptr) return nullptr;
  if (engine::RectTransform* rect = view->RectTransform()) rect->anchoredPosition = {0, 0};
  return view;
}

ItemUI* ItemUISpawner::GetRecyclableProduct(engine::Vector2 size) {
  ItemUI* view = TakeRecyclable();
  if (view != nullptr) view->SetSizeDelta(size);
  return view;
}

void ItemUISpawner::Release(ItemUI* view) {
  view->OnRequestRecycle.Remove(RecycleHandler(this));
  ParticleSpawnerBase<ItemUI>::Release(view);
}

void ItemUISpawner::OnRequestRecyclable_ReleaseItemUIBackToPool(ItemUI* view) {
  view->OnRequestRecycle.Remove(RecycleHandler(this));
  view->gameObject().SetParent(&gameObject(), false);
  // The handler is gone already, so this calls the base release rather than the override.
  ParticleSpawnerBase<ItemUI>::Release(view);
}

}  // namespace ZIDeroRor::UI
