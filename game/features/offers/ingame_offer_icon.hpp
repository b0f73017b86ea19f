#pragma once
// IngameIcon: a small home icon that shows and hides its object.
// IngameOfferIcon: the home icon of an offer; a tap opens the offer's popup,
// and while the icon is shown its label counts down to the end of the
// offer's visible window ("End" once it has passed), refreshed every second.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/graphics.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::Features::Offers {

class BaseOffer;

class IngameIcon : public engine::Component {
 public:
  void SetActive(bool value) { gameObject().SetActive(value); }
  virtual void Show() {}
  virtual void Hide() {}
};

class IngameOfferIcon : public IngameIcon {
 public:
  // Authored; may be absent.
  engine::Text* textTimer = nullptr;

  void Init(BaseOffer* shown) { offer = shown; }
  BaseOffer* Offer() const { return offer; }

  void OnClickIcon();
  void Show() override;
  void Hide() override;
  void UpdateTimer();

 protected:
  void OnDestroy() override;

 private:
  bool HasCountdown() const;
  void StopTimer();

  BaseOffer* offer = nullptr;
  MulticastEvent<>::HandlerId timer_ = 0;
  bool timing_ = false;
};

}  // namespace Velmora::Features::Offers
