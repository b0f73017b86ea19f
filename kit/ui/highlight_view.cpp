/*
 * Highlight gives the owner a sorted canvas and a raycaster, and Clear takes away the ones it
 * added. The handles tell what is still there, so repeated calls add or remove nothing twice.
 */
#include "kit/ui/highlight_view.hpp"

#include "engine/core/world.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tasks/task.hpp"

namespace ZIDeroRor::UI {
namespace {

engine::Task<void> DestroyNextFrame(engine::Handle<engine::Canvas> canvas) {
  co_await engine::NextFrame();
  if (canvas) engine::DestroyImmediate(canvas.get());
}

}  // namespace

void HighlightView::Highlight(int layer) {
  engine::GameObject* owner = _owner.get();
  if (owner == nullptr) return;
  if (!_canvas) _canvas = owner->AddComponent<engine::Canvas>();
  _canvas->overrideSorting = true;
  _canvas->sortingOrder = layer;
  if (!_graphicRaycaster) _graphicRaycaster = owner->AddComponent<engine::GraphicRaycaster>();
}

void HighlightView::Clear() {
  if (_graphicRaycaster) engine::DestroyImmediate(_graphicRaycaster.get());
  _graphicRaycaster = nullptr;
  // The task has its own handle, so _canvas can be dropped now.
  if (_canvas) DestroyNextFrame(_canvas).Forget();
  _canvas = nullptr;
}

void HighlightView::Dispose() {
  Clear();
  _owner = nullptr;
}

}  // namespace ZIDeroRor::UI
