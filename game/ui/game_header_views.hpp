#pragma once
// The views of the header bar. GameHeaderMiscView: any view (the settings and
// close-shop buttons as they are): where reward icons land, the punch, sound
// and haptic when one arrives, the click feedback of its button.
// GameHeaderConsumableView: a view showing a number (CoinView, StarView),
// written through ValueChangedNotify in short currency form ("12K") when
// UseFormatting is on, else plain. The header bar owns the views; their parts
// are children set by the bar's template.

#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"

class GameHeaderMiscView : public engine::Component {
 public:
  engine::RectTransform* iconRT = nullptr;
  engine::Button* interactBtn = nullptr;

  virtual void OnParticleHit();
  virtual void OnClicked_PlayFeedback();
  engine::Vector3 ViewTargetIcon() const;
  void ToggleInteraction(bool toggle);
};

namespace Velmora::UI::Header {

// The player's profile picture, a widget of the profile feature.
class ProfilePicture : public engine::Component {
 public:
  // Shows the equipped images and follows every later pick.
  virtual void Init() = 0;
};

// The avatar holds the profile picture, made under it when the header
// initialises by what the profile feature installs (nothing until then).
class AvatarView : public GameHeaderMiscView {
 public:
  ProfilePicture* uiProfile = nullptr;
  static inline std::function<ProfilePicture*(engine::GameObject&)> MakeProfilePicture;

  void Init();
};

class GameHeaderConsumableView : public GameHeaderMiscView {
 public:
  bool UseFormatting = true;
  engine::Text* quantityTxt = nullptr;
  std::function<void(int)> ValueChangedNotify;

  virtual void OnValueChanged(int value);
  virtual std::string GetFormattedString(int value) const = 0;
  void SetQuantity(const std::string& text);
  // What the label reads.
  std::string Quantity() const { return quantityTxt != nullptr ? quantityTxt->text : std::string(); }

 protected:
  void Awake() override;
};

class CoinView : public GameHeaderConsumableView {
 public:
  std::string GetFormattedString(int value) const override;
};

class StarView : public GameHeaderConsumableView {
 public:
  std::string GetFormattedString(int value) const override;
};

}  // namespace Velmora::UI::Header
