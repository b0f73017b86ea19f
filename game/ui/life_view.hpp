#pragma once
// LifeView: the header's lives: the number of lives, and beside it the word
// "Full", the countdown to the next life or the unlimited time left (one of
// the normal and the unlimited heart icons is active). After Init it follows
// the lives' events (LivesSource); the countdown runs on the kit's second
// tick only while the lives are not full. Inactive it leaves the tick, active
// again (once initialised) it catches up; destroyed it leaves every event.
// Its labels and icons are children set by the bar's template.

#include "engine/core/game_object.hpp"
#include "engine/ui/graphics.hpp"
#include "game/ui/game_header_views.hpp"
#include "game/ui/lives_source.hpp"

namespace Velmora::UI::Header {

class LifeView : public GameHeaderMiscView {
 public:
  engine::Text* heartCountText = nullptr;
  engine::Text* quantityTxt = nullptr;
  engine::GameObject* infiniteHeartObj = nullptr;
  engine::GameObject* normalHeartObj = nullptr;
  HeartState currentState = HeartState::None;
  bool isInited = false;

  void OnParticleHit() override { GameHeaderMiscView::OnParticleHit(); }
  void Init();
  void EnableUpdate();
  void StopUpdate();
  void OnHeartStateChanged(HeartState state);
  void OnUpdateHeart(int heart);
  void UpdateQuantity();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void FollowSecondTick();
  void SetStateText(const std::string& text);
};

}  // namespace Velmora::UI::Header
