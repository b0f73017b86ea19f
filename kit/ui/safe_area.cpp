/*
 * Measures the screen's safe area and keeps a rectangle padded by it and by the banner. The
 * measurement is a lazily made shared object, so all panels read the same insets until it is
 * reset. A panel sets its top once in Start, while the bottom is recomputed from current values
 * whenever a broadcast asks for it.
 */
#include "kit/ui/safe_area.hpp"

#include <algorithm>
#include <memory>
#include <sstream>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/time/application.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/core/ui_rect_extensions.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/ui/banner_room.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace ZIDeroRor::UI {
namespace {

// Stream output drops trailing zeros, so 150 is logged as "150", where std::to_string would give
// "150.000000".
std::string Decimal(float value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

std::unique_ptr<QDSafeArea>& SharedSafeArea() {
  static std::unique_ptr<QDSafeArea> safeArea;
  return safeArea;
}

// A player already owning remove-ads has no banner to make room for.
bool OwnsRemoveAds() {
  auto* users = Data::UserDataManager::HasInstance() ? Data::UserDataManager::Instance() : nullptr;
  return users != nullptr && users->IsRemoveAds();
}

}  // namespace

QDSafeArea::QDSafeArea(bool log) {
  const engine::Rect& area = engine::Screen::safeArea;
  // The area's origin is at the bottom, so the top inset is what remains above it: 1920 - (34 +
  // 1736) = 150.
  OffsetFromTop = static_cast<float>(engine::Screen::height) - (area.y + area.height);
  OffsetFromBottom = area.y;
  if (!log) return;
  engine::Log::Info("SafeArea - OffsetFromTop: " + Decimal(OffsetFromTop));
  engine::Log::Info("SafeArea - OffsetFromBottom: " + Decimal(OffsetFromBottom));
}

QDSafeArea& QDGameView::SafeArea() {
  if (!SharedSafeArea()) SharedSafeArea() = std::make_unique<QDSafeArea>(false);
  return *SharedSafeArea();
}

// References obtained from SafeArea() dangle after this; fetch it anew.
void QDGameView::ResetSafeArea() { SharedSafeArea().reset(); }

float QDGameView::ScaleFactor() {
  const BaseUIManager* ui = BaseUIManager::Existing();
  const engine::Canvas* canvas = ui != nullptr ? ui->MyCanvas() : nullptr;
  return canvas != nullptr ? canvas->scaleFactor : 1;
}

void SafeAreaPanel::Start() {
  if (rectTransform == nullptr) rectTransform = gameObject().rectTransform();
  // The notch's pixels are used as UI units unchanged; 40 of it is the
  // header's own margin.
  topInset_ = std::max(topSafeAreaDefaultValue, QDGameView::SafeArea().OffsetFromTop - 40);
  if (rectTransform != nullptr) UIRectExtensions::SetTop(*rectTransform, topInset_);
  SetBottomSafeArea();
  // The bottom is already set by now, so an owner of remove-ads still gets the safe-area padding
  // and merely skips the listening.
  if (OwnsRemoveAds()) return;
  auto& bus = ListenerManager::Instance();
  bus.Register(ListenType::UpdateBannerViewHeight, Listener(this, &SafeAreaPanel::OnBannerHeight));
  bus.Register(ListenType::PurchaseRemoveAds, Listener(this, &SafeAreaPanel::OnPurchaseRemoveAds));
  listening_ = true;
}

void SafeAreaPanel::OnDestroy() { StopListening(); }

void SafeAreaPanel::SetBottomSafeArea() {
  const float banner = BannerRoom::Loaded();
  const float sum = banner + QDGameView::SafeArea().OffsetFromBottom;
  bottomInset_ = sum > 0 ? sum : 0;
  if (rectTransform != nullptr) UIRectExtensions::SetBottom(*rectTransform, bottomInset_);
  // While a banner is still loaded after the purchase, the panel must keep listening, or it would
  // miss the broadcast that the banner has gone.
  if (removeAdsBought_ && banner <= 0) StopListening();
}

// The broadcast height is only a signal; the height used is read from BannerRoom.
void SafeAreaPanel::OnBannerHeight(float) { SetBottomSafeArea(); }

void SafeAreaPanel::OnPurchaseRemoveAds() {
  removeAdsBought_ = true;
  RecomputeNextFrame().Forget();
}

engine::Task<void> SafeAreaPanel::RecomputeNextFrame() {
  co_await engine::Yield();
  SetBottomSafeArea();
}

void SafeAreaPanel::StopListening() {
  // Reached from both the recomputation and OnDestroy, so a second call must do nothing.
  if (!listening_) return;
  listening_ = false;
  auto& bus = ListenerManager::Instance();
  bus.Unregister(ListenType::UpdateBannerViewHeight, Listener(this, &SafeAreaPanel::OnBannerHeight));
  bus.Unregister(ListenType::PurchaseRemoveAds, Listener(this, &SafeAreaPanel::OnPurchaseRemoveAds));
}

}  // namespace ZIDeroRor::UI
