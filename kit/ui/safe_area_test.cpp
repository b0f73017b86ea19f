// The safe-area panel's insets from the device's notch, bottom area and
// banner, and its banner room after remove-ads whichever listener hears first.

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/time/application.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/ui/banner_room.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/safe_area.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ZIDeroRor::UI {
namespace {

// Fakes the device through the global screen values and the banner through a replaceable height
// function. As these outlive a test, TearDown puts them back.
class SafeAreaTest : public EngineFixture {
 protected:
  void TearDown() override {
    engine::Screen::safeArea = {0, 0, static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
    QDGameView::ResetSafeArea();
    // The installed function captures the fixture, so it must not remain once the fixture is gone.
    BannerRoom::LoadedBannerHeight = {};
  }
  // A device of 1920 px height with `notch` px at the top and `bottom` px below.
  static void Device(float notch, float bottom) {
    engine::Screen::height = 1920;
    // The safe area starts above the bottom strip: Device(150, 34) gives y = 34 and a height of
    // 1736.
    engine::Screen::safeArea = {0, bottom, 1080, 1920 - notch - bottom};
    // The shared insets are cached, so without this a panel would still see the previous device.
    QDGameView::ResetSafeArea();
  }
  SafeAreaPanel* Panel() {
    engine::GameObject* object = engine::GameObject::CreateUI("SafeArea");
    auto* panel = object->AddComponent<SafeAreaPanel>();
    // A frame has to pass for Start to run and set the insets.
    Step();
    return panel;
  }
  float banner = 0;
  void InstallBanner() {
    BannerRoom::LoadedBannerHeight = [this] { return banner; };
  }
};

TEST_F(SafeAreaTest, TopInsetIsTheNotchLessFortyAndAtLeastTheDefault) {
  struct Case {
    float notch, top;
  };
  // A notch of 150 gives 150 - 40 = 110; one of 100 gives 60, which the default of 80 overrides.
  for (const Case c : {Case{0, 80}, Case{150, 110}, Case{100, 80}}) {
    Device(c.notch, 0);
    SafeAreaPanel* panel = Panel();
    EXPECT_EQ(panel->TopInset(), c.top) << "notch " << c.notch;
    // The top edge is an offset downwards from the parent's, hence the negative sign.
    EXPECT_EQ(panel->gameObject().rectTransform()->offsetMax().y, -c.top) << "notch " << c.notch;
  }
}

TEST_F(SafeAreaTest, BottomInsetIsTheBannerPlusTheSafeAreaOrNothing) {
  InstallBanner();
  struct Case {
    float banner, bottom, inset;
  };
  for (const Case c : {Case{150, 34, 184}, Case{0, 0, 0}, Case{0, 34, 34}}) {
    Device(0, c.bottom);
    banner = c.banner;
    SafeAreaPanel* panel = Panel();
    EXPECT_EQ(panel->BottomInset(), c.inset) << c.banner << " + " << c.bottom;
    EXPECT_EQ(panel->gameObject().rectTransform()->offsetMin().y, c.inset);
  }
}

TEST_F(SafeAreaTest, FollowsBannerHeightsAndDropsTheGapAfterRemoveAdsWhoeverHearsFirst) {
  InstallBanner();
  Device(0, 34);
  banner = 150;
  auto& bus = ListenerManager::Instance();
  for (const bool adsFirst : {true, false}) {
    SCOPED_TRACE(adsFirst ? "ads service heard the purchase first" : "panel heard it first");
    // The ads service's part: a frame after the purchase it drops the banner
    // and broadcasts a zero height.
    auto dropBanner = [this]() -> engine::Task<void> {
      co_await engine::Yield();
      banner = 0;
      ListenerManager::Instance().Broadcast(ListenType::UpdateBannerViewHeight, 0.0f);
    };
    banner = 150;
    SafeAreaPanel* panel = nullptr;
    // Registering the panel before or after the ads listener is what sets the order in which the
    // two hear the purchase.
    if (!adsFirst) panel = Panel();
    struct Ads {
      // Holds the closure for as long as its coroutine runs: after the yield the coroutine still
      // reads the captured fixture from it.
      std::function<engine::Task<void>()> drop;
      void OnPurchase() { drop().Forget(); }
    } ads{dropBanner};
    bus.Register(ListenType::PurchaseRemoveAds, Listener(&ads, &Ads::OnPurchase));
    if (adsFirst) panel = Panel();
    EXPECT_EQ(panel->BottomInset(), 184);

    bus.Broadcast(ListenType::PurchaseRemoveAds);
    // If the panel recomputes before the banner drops, it still finds 150 and goes on listening;
    // the zero broadcast then brings it to 0 + 34.
    engine.RunFrames(2);
    EXPECT_EQ(panel->BottomInset(), 34) << "no phantom banner gap";
    // With a banner back at 150, a panel that still listened would return to 184.
    banner = 150;
    bus.Broadcast(ListenType::UpdateBannerViewHeight, 150.0f);
    EXPECT_EQ(panel->BottomInset(), 34) << "no longer listening";
    // The listener is local to this pass of the loop, so it must leave the bus before the pass
    // ends.
    bus.Unregister(ListenType::PurchaseRemoveAds, Listener(&ads, &Ads::OnPurchase));
    engine::DestroyImmediate(&panel->gameObject());
  }
}

TEST_F(SafeAreaTest, ADestroyedPanelHearsNoBroadcast) {
  InstallBanner();
  Device(0, 0);
  SafeAreaPanel* panel = Panel();
  engine::DestroyImmediate(&panel->gameObject());
  // Set after the destruction, so a panel still registered would have a changed height to react
  // to.
  banner = 150;
  ListenerManager::Instance().Broadcast(ListenType::UpdateBannerViewHeight, 150.0f);
  ListenerManager::Instance().Broadcast(ListenType::PurchaseRemoveAds);
  // The frames also give a recomputation delayed by the purchase time to run.
  engine.RunFrames(2);  // sanitizers report a call into the freed panel
}

TEST_F(SafeAreaTest, RelativeValuesScaleByTheUIManagersCanvas) {
  EXPECT_EQ(QDGameView::ScaleFactor(), 1) << "no UI yet";
  auto* ui = engine::GameObject::Create("UI")->AddComponent<BaseUIManager>();
  EXPECT_EQ(QDGameView::RelativeValue(80), 80) << "laid out in screen pixels";
  // From here 80 UI units are 80 x 2.5 = 200 screen pixels.
  ui->MyCanvas()->scaleFactor = 2.5f;
  EXPECT_EQ(QDGameView::ScaleFactor(), 2.5f);
  EXPECT_EQ(QDGameView::RelativeValue(80), 200);
}

TEST_F(SafeAreaTest, MeasuresAndLogsTheInsets) {
  Device(150, 34);
  // Built directly instead of through SafeArea(), which makes its shared object without logging.
  QDSafeArea area(true);
  EXPECT_EQ(area.OffsetFromTop, 150);
  EXPECT_EQ(area.OffsetFromBottom, 34);
  EXPECT_TRUE(log.Contains("SafeArea - OffsetFromTop: 150"));
  EXPECT_TRUE(log.Contains("SafeArea - OffsetFromBottom: 34"));
}

}  // namespace
}  // namespace ZIDeroRor::UI
