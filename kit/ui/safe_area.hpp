#pragma once
// The device's safe-area insets and the panel that pads by them.
// QDSafeArea: the insets measured once from engine::Screen when made, in
// screen pixels (origin at the bottom): OffsetFromTop is the notch's height,
// OffsetFromBottom the bottom area content must avoid. QDGameView::SafeArea
// is made on first use and kept for the run (a later rotation is not seen);
// QDGameView also turns UI units into screen pixels by the UI canvas's scale.
// SafeAreaPanel pads its rectangle (stretched over its parent): the top by
// the notch (at least topSafeAreaDefaultValue), the bottom by the safe area
// plus a loaded banner. Until the player owns remove-ads it recomputes the
// bottom on every banner height broadcast. One frame after remove-ads is
// bought it recomputes again; it stops listening once a recomputation finds
// no banner, so the gap goes whichever of the panel and the ads service heard
// the purchase first. A destroyed panel stops listening too.

#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"
#include "engine/tasks/task.hpp"

namespace ZIDeroRor::UI {

class QDSafeArea {
 public:
  explicit QDSafeArea(bool log);
  float OffsetFromTop = 0;
  float OffsetFromBottom = 0;
};

class QDGameView {
 public:
  static QDSafeArea& SafeArea();
  // Screen pixels per UI unit of the UI manager's canvas; 1 without one.
  static float ScaleFactor();
  // `value` UI units in screen pixels.
  static float RelativeValue(float value) { return ScaleFactor() * value; }
  // Measures again: for tests that change the device's screen.
  static void ResetSafeArea();
};

class SafeAreaPanel : public engine::Component {
 public:
  engine::RectTransform* rectTransform = nullptr;  // its own rect when not set
  float topSafeAreaDefaultValue = 80;

  void SetBottomSafeArea();
  float TopInset() const { return topInset_; }
  float BottomInset() const { return bottomInset_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnBannerHeight(float height);
  void OnPurchaseRemoveAds();
  engine::Task<void> RecomputeNextFrame();
  void StopListening();

  float topInset_ = 0;
  float bottomInset_ = 0;
  bool listening_ = false;
  bool removeAdsBought_ = false;
};

}  // namespace ZIDeroRor::UI
