/*
 * Shows, hides and arranges the header's six views from a configuration, and slides their
 * container in and out. Configurations are held on HeaderSettingsStack with the newest last;
 * setting one pushes it, and going back pops it and applies the one beneath. The animated forms
 * hand that same change to Switch, which runs it while the container is at its hidden position.
 * Show, hide and switch animations share one tween id, so one can stop another. Taps play the
 * view's feedback first and then call hooks that may be unset.
 */
#include "game/ui/game_header_view.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/layout_group.hpp"
#include "game/ui/game_header_builder.hpp"
#include "game/ui/shop_access.hpp"
#include "kit/ui/safe_area.hpp"

namespace Velmora::UI::Header {


// A number outside the enum falls past the switch to the null return, and a view that was not set
// is null too, so callers check the result.
GameHeaderMiscView* GameHeaderView::ViewOf(HeaderViewType type) const {
  switch (type) {
    case HeaderViewType::Avatar: return avatarView;
    case HeaderViewType::Coin: return coinView;
    case HeaderViewType::Lives: return lifeView;
    case HeaderViewType::Settings: return settingsView;
    case HeaderViewType::CloseShop: return closeShopView;
    case HeaderViewType::Star: return starView;
  }
  return nullptr;
}

engine::Task<void> GameHeaderView::OnInited() {
  if (avatarView != nullptr) avatarView->Init();
  if (lifeView != nullptr) lifeView->Init();
  HeaderSettingsStack.reserve(3);
  co_await SingletonComponent::OnInited();
}

void GameHeaderView::Start() {
  // This adds to the field's own value, so a second run would move the hidden position further: a
  // top offset of 40 adds 45.
  headerHideYAnchorPos += ZIDeroRor::UI::QDGameView::SafeArea().OffsetFromTop + 5;
}

// Equality covers the list entries, so a configuration built anew matches the one already held and
// moves to the top instead of standing there twice: with Home and Shop held, setting Home gives
// Shop, Home. Without applyImmediately the bar keeps its look until a configuration is applied.
void GameHeaderView::SetGameHeaderSettings(const GameHeaderSettings& settings, bool applyImmediately) {
  const auto held = std::find(HeaderSettingsStack.begin(), HeaderSettingsStack.end(), settings);
  if (held != HeaderSettingsStack.end()) HeaderSettingsStack.erase(held);
  HeaderSettingsStack.push_back(settings);
  if (applyImmediately) ApplyGameHeaderSettings(settings);
}

// The settings are copied into the change because it normally runs after this call has returned.
// The way out takes no time here, so the whole switch lasts 0.1 + 0.4 = 0.5 s.
engine::Sequence GameHeaderView::SwitchHeaderWithAnimation(const GameHeaderSettings& settings) {
  return Switch(0, [this, settings] { SetGameHeaderSettings(settings, true); });
}

// With Home and Shop held, Shop is dropped and Home applied. Dropping the last one leaves the bar
// looking as it did, as nothing remains to apply.
void GameHeaderView::SwitchPreviousHeader() {
  if (HeaderSettingsStack.empty()) return;
  HeaderSettingsStack.pop_back();
  if (!HeaderSettingsStack.empty()) ApplyGameHeaderSettings(HeaderSettingsStack.back());
}

engine::Sequence GameHeaderView::SwitchPreviousHeaderWithAnimation() {
  return Switch(0.05f, [this] { SwitchPreviousHeader(); });
}

// The one beneath is not applied, so the bar keeps the look of the dropped configuration for now.
void GameHeaderView::PopCurrentHeaderData() {
  if (!HeaderSettingsStack.empty()) HeaderSettingsStack.pop_back();
}

// A null list leaves the group untouched. Listed views are moved in from whichever group holds
// them and take their place in the list as sibling index: Coin, Star puts Coin at 0 and Star at 1.
// A skipped entry still uses up its index.
void GameHeaderView::LayOut(const HeaderExpansion& types, engine::RectTransform* group, const GameHeaderView& bar) {
  if (!types || group == nullptr) return;
  for (std::size_t i = 0; i < types->size(); ++i) {
    const std::uint8_t entry = (*types)[i];
    // Entries are plain bytes, so the range is checked before the cast to the enum.
    GameHeaderMiscView* view = entry <= 5 ? bar.ViewOf(static_cast<HeaderViewType>(entry)) : nullptr;
    if (view == nullptr) continue;
    view->gameObject().SetParent(&group->gameObject(), false);
    view->gameObject().SetSiblingIndex(static_cast<int>(i));
  }
  if (auto* layout = group->gameObject().GetComponent<engine::LayoutGroup>()) layout->RebuildLayout();
}

void GameHeaderView::ApplyGameHeaderSettings(const GameHeaderSettings& settings) {
  const auto show = [](GameHeaderMiscView* view, bool shown) {
    if (view != nullptr) view->gameObject().SetActive(shown);
  };
  show(avatarView, settings.EnableAvatar);
  show(coinView, settings.EnableCoin);
  show(lifeView, settings.EnableLife);
  show(settingsView, settings.EnableSettings);
  show(closeShopView, settings.EnableCloseShop);
  show(starView, settings.EnableStar);

  // One list is enough to keep the default out, and the side without a list is then not laid out
  // anew. With neither, the default list goes to the left group.
  if (settings.ExpandLeft || settings.ExpandRight) {
    LayOut(settings.ExpandLeft, leftLayoutRT, *this);
    LayOut(settings.ExpandRight, rightLayoutRT, *this);
  } else {
    LayOut(GameHeaderBuilder::DefaultHeaderExpansion(), leftLayoutRT, *this);
  }

  // This governs the whole bar, apart from the toggles below: while it is off, a view toggled on
  // still gets no taps.
  if (graphicRaycaster != nullptr) graphicRaycaster->SetEnabled(settings.EnableInteraction);

  const auto tappable = [](GameHeaderMiscView* view, bool toggle) {
    if (view != nullptr) view->ToggleInteraction(toggle);
  };
  tappable(avatarView, settings.EnableAvatarInteraction);
  tappable(coinView, settings.EnableCoinInteraction);
  tappable(lifeView, settings.EnableLifeInteraction);
  tappable(settingsView, settings.EnableSettingsInteraction);
  tappable(closeShopView, settings.EnableCloseShopInteraction);
}

// Only y is animated. The container is dereferenced here, so callers check it for null first.
engine::Tween GameHeaderView::MoveContainer(float y, float duration, engine::Ease ease) {
  engine::RectTransform* container = headerContainerTF;
  engine::Tween tween = engine::Tweens::To([container] { return container->anchoredPosition.y; },
                                           [container](float value) { container->anchoredPosition.y = value; }, y,
                                           duration);
  tween.SetEase(ease).SetTarget(&container->gameObject());
  return tween;
}

// With kill, whatever runs under the container's id is ended first, a switch included;
// killComplete decides whether it jumps to its end or stops where it is.
engine::Tween GameHeaderView::ShowHeader(float duration, float delay, bool kill, bool killComplete) {
  if (headerContainerTF == nullptr) return {};
  if (kill) engine::Tweens::Kill(engine::TweenId(headerContainerTF), killComplete);
  engine::Tween tween = MoveContainer(headerShowYAnchorPos, duration, engine::Ease::InOutQuad);
  tween.SetDelay(delay).SetId(engine::TweenId(headerContainerTF));
  return tween;
}

engine::Tween GameHeaderView::HideHeader(float duration, float delay, bool kill, bool killComplete) {
  if (headerContainerTF == nullptr) return {};
  if (kill) engine::Tweens::Kill(engine::TweenId(headerContainerTF), killComplete);
  engine::Tween tween = MoveContainer(headerHideYAnchorPos, duration, engine::Ease::InQuad);
  tween.SetDelay(delay).SetId(engine::TweenId(headerContainerTF));
  return tween;
}

// Out over `hideDuration`, the change while out of view, back in from 0.1 s
// later over 0.4 s. A running switch is brought to its end first; its own
// change, still to come, is dropped (only the newest switch changes the stack).
engine::Sequence GameHeaderView::Switch(float hideDuration, std::function<void()> change) {
  // Raised before the kill below, because completing the old sequence runs its callback: that one
  // remembers 1, finds 2 and skips its change.
  const int generation = ++switchGeneration_;
  // With nothing to slide, the change runs at once, before this call returns.
  if (headerContainerTF == nullptr) {
    change();
    return {};
  }
  engine::Tweens::Kill(engine::TweenId(headerContainerTF), true);
  engine::Handle<GameHeaderView> self(this);
  engine::Sequence sequence = engine::Sequence::Create();
  sequence.SetId(engine::TweenId(headerContainerTF));
  sequence.Append(MoveContainer(headerHideYAnchorPos, hideDuration, engine::Ease::InQuad));
  // The changes passed in capture a bare this, so the handle is checked first to keep them from
  // running on a destroyed bar.
  sequence.AppendCallback([self, generation, change = std::move(change)] {
    if (GameHeaderView* bar = self.get(); bar != nullptr && bar->switchGeneration_ == generation) change();
  });
  sequence.AppendInterval(0.1f);
  sequence.Append(MoveContainer(headerShowYAnchorPos, 0.4f, engine::Ease::InOutQuad));
  return sequence;
}

void GameHeaderView::ToggleHeaderVisibility(bool toggle) { gameObject().SetActive(toggle); }

// A level is being played: its screen exists and is not hidden.
bool GameHeaderView::InLevel() { return IsLevelShown && IsLevelShown(); }

// The hook is told whether a level is shown; an unset IsLevelShown counts as no level.
void GameHeaderView::OpenShop() {
  if (ShopAccess::Open) ShopAccess::Open(InLevel());
}

void GameHeaderView::OnClickCoin() {
  if (coinView != nullptr) coinView->OnClicked_PlayFeedback();
  OpenShop();
}

void GameHeaderView::OnClickHeart() {
  if (lifeView != nullptr) lifeView->OnClicked_PlayFeedback();
  OpenShop();
}

void GameHeaderView::OnClickSettings() {
  if (settingsView != nullptr) settingsView->OnClicked_PlayFeedback();
  // The data is made at the first tap and reused, but its type is set at each tap, since a level
  // may have been opened or left in between.
  if (!popupSettingsData) popupSettingsData.emplace();
  popupSettingsData->type = InLevel() ? PopupSettingsType::InGameScreen : PopupSettingsType::HomeScreen;
  if (ShowSettings) ShowSettings(*popupSettingsData);
}

void GameHeaderView::OnClickCloseShop() {
  if (closeShopView != nullptr) closeShopView->OnClicked_PlayFeedback();
  if (ShopAccess::Close) ShopAccess::Close();
}

void GameHeaderView::OnClickAvatar() {
  if (avatarView != nullptr) avatarView->OnClicked_PlayFeedback();
  // In a level the tap gives its feedback and goes no further.
  if (InLevel()) return;
  if (OpenProfile) OpenProfile();
}

}  // namespace Velmora::UI::Header
