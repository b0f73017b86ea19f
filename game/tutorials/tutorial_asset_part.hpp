#pragma once
// TutorialAssetPart: a world-space part of a level tutorial (its text, hand or
// dim canvas), loaded by asset key. The asset is the part's authored
// content, a JSON object: "Text" (what a text part reads) or "Sprite" (a
// picture), and for the dim canvas "Glow" (the car glow's picture). The
// part keeps its load handle until Release; its object, drawn on the
// sorting layer "Top", draws under the UI and takes no touches, so taps
// reach the board through it. A load that fails is logged and gives no
// object; the tutorial goes on without the part.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/io/assets.hpp"
#include "engine/json/fields.hpp"
#include "engine/tasks/task.hpp"

namespace Velmora::Tutorials {

struct TutorialAssetPartContent {
  std::string Text;
  std::string Sprite;
  std::string Glow;
};
VELMORA_FIELDS(TutorialAssetPartContent, Text, Sprite, Glow)

class TutorialAssetPart {
 public:
  static constexpr const char* kTopLayer = "Top";

  TutorialAssetPart() = default;
  TutorialAssetPart(const TutorialAssetPart&) = delete;
  TutorialAssetPart& operator=(const TutorialAssetPart&) = delete;
  ~TutorialAssetPart();

  // Loads `key` and makes its object, named `key`, inactive, on "Top" at
  // `sortOrder`; false when the asset did not load or read.
  engine::Task<bool> Load(std::string key, int sortOrder);
  // The part's object, or null (not loaded, destroyed).
  engine::GameObject* Object() const { return object_.get(); }
  const TutorialAssetPartContent& Content() const { return content_; }
  void SetActive(bool active);
  void SetSortingLayer(const std::string& layer);
  void Release() { handle_.Release(); }
  void Destroy();

 private:
  engine::AssetHandle handle_;
  engine::Handle<engine::GameObject> object_;
  TutorialAssetPartContent content_;
};

}  // namespace Velmora::Tutorials
