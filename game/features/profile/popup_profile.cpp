/*
 * Runs the profile popup and the switch between its two tabs. A tap reaches SelectEditTab or
 * SelectStatsTab, which sets isSelectEdit and calls the tab's Select; the tab's OnSelect event
 * comes back to OnSelectEdit or OnSelectStats, which swaps the pages and plays the transition, and
 * its end gives the new tab input. The switch depends on the listeners that Show adds and Hide
 * removes.
 */
#include "game/features/profile/popup_profile.hpp"

#include "game/features/profile/profile_manager.hpp"
#include "game/features/profile/profile_ui_actions.hpp"
#include "game/ui/game_header_builder.hpp"
#include "game/ui/game_header_view.hpp"
#include "kit/core/listener.hpp"

namespace Velmora::Features::Profile {

namespace {

using UI::Header::GameHeaderView;

GameHeaderView* Header() { return GameHeaderView::HasInstance() ? GameHeaderView::Instance() : nullptr; }

// Shown, but taking no input until its transition ends.
void Reveal(TabProfile* tab) {
  if (tab == nullptr || tab->CanvasGroup() == nullptr) return;
  ShowCanvasGroup(tab->CanvasGroup(), false);
  // Must follow the call above, which hides the group just as HideTab does; only the alpha is put
  // back, so input stays off.
  tab->CanvasGroup()->alpha = 1;
}

void TakeInput(TabProfile* tab) {
  if (tab != nullptr) ShowCanvasGroup(tab->CanvasGroup(), true);
}

void HideTab(TabProfile* tab) {
  if (tab != nullptr) ShowCanvasGroup(tab->CanvasGroup(), false);
}

}  // namespace

void PopupProfile::Init() {
  BasePopup::Init();
  if (statsTab != nullptr) statsTab->Init();
  if (editTab != nullptr) editTab->Init();
  if (uiProfile != nullptr) uiProfile->Init();
  headerSettings = UI::Header::GameHeaderBuilder::Instance().Build();
}

void PopupProfile::Show(std::any data) {
  BasePopup::Show(std::move(data));
  if (GameHeaderView* header = Header()) header->SwitchHeaderWithAnimation(headerSettings);
  isSelectEdit = false;
  if (statsTab != nullptr) statsTab->Show();
  if (editTab != nullptr) editTab->Show();
  // The opening state is set directly, with no Select call and so no transition.
  TakeInput(statsTab);
  HideTab(editTab);
  // The popup is reused, so listening_ keeps a repeated Show from adding the listeners twice. It
  // becomes true only when both tabs exist, which is why Hide uses them without a null test.
  if (listening_ || statsTab == nullptr || editTab == nullptr) return;
  statsTab->OnSelect.Add(Listener(this, &PopupProfile::OnSelectStats));
  editTab->OnSelect.Add(Listener(this, &PopupProfile::OnSelectEdit));
  listening_ = true;
}

void PopupProfile::Hide() {
  BasePopup::Hide();
  if (GameHeaderView* header = Header()) header->SwitchPreviousHeaderWithAnimation();
  if (!listening_) return;
  statsTab->OnSelect.Remove(Listener(this, &PopupProfile::OnSelectStats));
  editTab->OnSelect.Remove(Listener(this, &PopupProfile::OnSelectEdit));
  listening_ = false;
}

void PopupProfile::OnClickEdit() {
  ClickFeedback();
  SelectEditTab();
}

void PopupProfile::OnClickAvatar() {
  ClickFeedback();
  if (isSelectEdit)
    SelectStatsTab();
  else
    SelectEditTab();
}

void PopupProfile::OnClickClose() {
  ClickFeedback();
  if (isSelectEdit)
    SelectStatsTab();
  else
    Hide();
}

bool PopupProfile::TransitionPlaying() const {
  return (selectStatsASC != nullptr && selectStatsASC->IsPlaying()) ||
         (selectEditASC != nullptr && selectEditASC->IsPlaying());
}

void PopupProfile::SelectEditTab() {
  // Refused while either transition plays, before isSelectEdit changes, so the flag keeps matching
  // the tab being shown.
  if (TransitionPlaying() || editTab == nullptr) return;
  isSelectEdit = true;
  editTab->Select();
  if (ProfileManager::HasInstance() && ProfileManager::Instance()->GetNotify()) ProfileManager::Instance()->SetNotify(false);
}

void PopupProfile::SelectStatsTab() {
  if (TransitionPlaying() || statsTab == nullptr) return;
  isSelectEdit = false;
  statsTab->Select();
}

void PopupProfile::OnSelectEdit() {
  HideTab(statsTab);
  if (statsTab != nullptr) statsTab->Deselect();
  Reveal(editTab);
  engine::Handle<PopupProfile> self(this);
  // The handle covers a popup destroyed before its transition ends.
  const auto done = [self] {
    if (PopupProfile* popup = self.get()) popup->OnCompleteShowEdit();
  };
  // Without a sequencer the completion runs at once; otherwise the tab would stay visible but
  // never take input.
  if (selectEditASC != nullptr)
    selectEditASC->Play(done);
  else
    done();
}

void PopupProfile::OnSelectStats() {
  HideTab(editTab);
  if (editTab != nullptr) editTab->Deselect();
  Reveal(statsTab);
  engine::Handle<PopupProfile> self(this);
  const auto done = [self] {
    if (PopupProfile* popup = self.get()) popup->OnCompleteHideEdit();
  };
  if (selectStatsASC != nullptr)
    selectStatsASC->Play(done);
  else
    done();
}

void PopupProfile::OnCompleteShowEdit() { TakeInput(editTab); }

void PopupProfile::OnCompleteHideEdit() { TakeInput(statsTab); }

}  // namespace Velmora::Features::Profile
