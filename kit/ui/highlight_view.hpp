#pragma once
// HighlightView lifts one UI element above the tutorial dimmer: a canvas of
// its own sorted at the given layer and a hit-test so it takes taps there.
// Clear removes the hit-test at once and the canvas one frame later (the
// canvas cannot go while the hit-test that needs it is there). An element a
// tutorial step can lift is an IHighlightable; each makes its HighlightView
// over its own object on first use and keeps it.

#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/input/ui_raycast.hpp"
#include "engine/ui/canvas.hpp"

namespace ZIDeroRor::UI {

class HighlightView {
 public:
  explicit HighlightView(engine::GameObject* owner) : _owner(owner) {}

  void Highlight(int layer);
  void Clear();
  void Dispose();
  engine::Canvas* AddedCanvas() const { return _canvas.get(); }

 private:
  engine::Handle<engine::Canvas> _canvas;
  engine::Handle<engine::GameObject> _owner;
  engine::Handle<engine::GraphicRaycaster> _graphicRaycaster;
};

class IHighlightable {
 public:
  virtual ~IHighlightable() = default;
  virtual HighlightView* HighlightComponent() = 0;
  virtual void Enable(int layer) = 0;
  virtual void Disable() = 0;
};

// The one way every highlightable element keeps its view.
class Highlightable : public IHighlightable {
 public:
  HighlightView* HighlightComponent() override { return highlighter_.get(); }
  void Enable(int layer) override { View().Highlight(layer); }
  void Disable() override { View().Clear(); }

 protected:
  virtual engine::GameObject* HighlightOwner() = 0;

 private:
  HighlightView& View() {
    if (!highlighter_) highlighter_ = std::make_unique<HighlightView>(HighlightOwner());
    return *highlighter_;
  }
  std::unique_ptr<HighlightView> highlighter_;
};

}  // namespace ZIDeroRor::UI
