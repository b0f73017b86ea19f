#pragma once
// The widgets features put on the home screen: the holder of the running
// offers' icons and the chapter widget. The home screen inits each once when
// it is created (the offers' icons before the chapter) and reads the chapter
// for its traffic sign; it names neither feature.

#include "engine/core/component.hpp"

namespace Velmora::UI {

class HomeWidget : public engine::Component {
 public:
  virtual void Init() = 0;
};

class HomeChapterWidget : public HomeWidget {
 public:
  // The player's chapter; 0 without the chapters.
  virtual int CurrentChapter() const = 0;
};

}  // namespace Velmora::UI
