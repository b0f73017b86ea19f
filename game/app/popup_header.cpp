/*
 * Popups switch, restore or hide the shared game header through these functions, which look the
 * view up on each call and do nothing when there is none.
 */
#include "game/app/popup_header.hpp"

#include "game/ui/game_header_view.hpp"

namespace Velmora::App::PopupHeader {

namespace {

using UI::Header::GameHeaderView;

GameHeaderView* Header() { return GameHeaderView::HasInstance() ? GameHeaderView::Instance() : nullptr; }

}  // namespace

void Switch(const GameHeaderSettings& settings, bool animated) {
  GameHeaderView* header = Header();
  if (header == nullptr) return;
  if (animated)
    header->SwitchHeaderWithAnimation(settings);
  else
    header->SwitchHeader(settings);
}

void SwitchPrevious(bool animated) {
  GameHeaderView* header = Header();
  if (header == nullptr) return;
  if (animated)
    header->SwitchPreviousHeaderWithAnimation();
  else
    header->SwitchPreviousHeader();
}

void PopAndHide() {
  GameHeaderView* header = Header();
  if (header == nullptr) return;
  // The current entry is popped before the header hides, so these settings are no longer on the
  // view's stack afterwards.
  header->PopCurrentHeaderData();
  header->HideHeader(0, 0, true, false);
}

}  // namespace Velmora::App::PopupHeader
