#pragma once
// Skid marks: a short line left where a car turned sharply, fading away and
// then destroying itself. Nothing in the game spawns them yet; the manager
// is a free-standing facility. The first manager is the static instance; a
// later one removes itself. Marks are scene objects that own themselves.

#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/template.hpp"

namespace Velmora::Gameplay {

class SkidMark : public engine::Component {
 public:
  float fadeDelay = 1.5f;
  float fadeDuration = 0.5f;
  // The line: its points and its material colour.
  std::vector<engine::Vector3> points;
  engine::Color color = engine::Color::black();

  // Draws the line, then fades it out after fadeDelay and destroys the mark.
  void Init(engine::Vector3 start, engine::Vector3 end);
};

class SkidMarkManager : public engine::Component {
 public:
  engine::Template<SkidMark> skidMarkTemplate;
  float minTurnAngleToSpawn = 30;

  static SkidMarkManager* Instance() { return instance_.get(); }
  // A half-unit mark centred on `position` along `angle` (degrees about Z),
  // for turns of at least minTurnAngleToSpawn; none (null) for smaller ones.
  SkidMark* SpawnSkidMark(engine::Vector3 position, float angle);

 protected:
  void Awake() override;

 private:
  static inline engine::Handle<SkidMarkManager> instance_;
};

}  // namespace Velmora::Gameplay
