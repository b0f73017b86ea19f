/*
 * Supplies the header configurations that popups and screens use, and forwards their changes to
 * the header view. The configuration functions only build values through the shared
 * GameHeaderBuilder and touch no view. The functions that move the header look the view up afresh
 * on each call and return quietly when there is none, so callers need no check of their own.
 */
#include "game/ui/popup_header.hpp"

#include "game/ui/game_header_builder.hpp"
#include "game/ui/game_header_view.hpp"

namespace Velmora::UI::PopupHeader {

namespace {

using Header::GameHeaderView;

// HasInstance is asked first, so Instance is reached only when a header exists. The pointer is
// used within one call and not kept, so it cannot go stale between scenes.
GameHeaderView* Header() { return GameHeaderView::HasInstance() ? GameHeaderView::Instance() : nullptr; }

using Header::GameHeaderBuilder;
using Header::HeaderViewType;

}  // namespace

GameHeaderSettings Lives() {
  return GameHeaderBuilder::Instance()
      .Life(true)
      .ExpandRight(GameHeaderBuilder::Views({HeaderViewType::Lives}))
      .Interact(true)
      .Build();
}

GameHeaderSettings CoinsAndLives() {
  return GameHeaderBuilder::Instance()
      .Life(true)
      .Coin(true)
      .ExpandLeft(GameHeaderBuilder::Views({HeaderViewType::Coin, HeaderViewType::Lives}))
      .Interact(true)
      .Build();
}

GameHeaderSettings CoinsLeftLivesRight() {
  return GameHeaderBuilder::Instance()
      .Coin(true)
      .Life(true)
      .ExpandLeft(GameHeaderBuilder::Views({HeaderViewType::Coin}))
      .ExpandRight(GameHeaderBuilder::Views({HeaderViewType::Lives}))
      .Interact(true)
      .Build();
}

GameHeaderSettings Home() {
  return GameHeaderBuilder::Instance()
      .Avatar(true)
      .Life(true)
      .Coin(true)
      .Star(true)
      .Settings(true)
      .ExpandLeft(GameHeaderBuilder::Views(
          {HeaderViewType::Avatar, HeaderViewType::Lives, HeaderViewType::Coin, HeaderViewType::Star}))
      .ExpandRight(GameHeaderBuilder::Views({HeaderViewType::Settings}))
      .Interact(true)
      .Build();
}

// Building with nothing switched on yields the builder's cleared state, which equals a default
// GameHeaderSettings.
GameHeaderSettings None() { return GameHeaderBuilder::Instance().Build(); }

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

// An alternative to SwitchPrevious for a caller that wants the bar gone, not the earlier
// configuration shown.
void PopAndHide() {
  GameHeaderView* header = Header();
  if (header == nullptr) return;
  header->PopCurrentHeaderData();
  header->HideHeader(0, 0, true, false);
}

}  // namespace Velmora::UI::PopupHeader
