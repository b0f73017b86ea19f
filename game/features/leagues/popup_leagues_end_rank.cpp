/*
 * Fills and shows the popups that close a league week. The shared base stores the week's data,
 * works out the next tier from it and picks the matching images; each derived popup then writes
 * its own sentence around that tier's name. The base Show has to run first, because the sentence
 * is built from the data it stores.
 */
#include "game/features/leagues/popup_leagues_end_rank.hpp"

#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::Leagues {
namespace {

// A tier past the end of the list gives an empty name: with three sprites, index 3 returns none.
// That string is static because the caller receives a reference.
const std::string& SpriteOf(const std::vector<std::string>& sprites, LeagueType tier) {
  static const std::string none;
  const auto index = static_cast<std::size_t>(tier);
  return index < sprites.size() ? sprites[index] : none;
}

}  // namespace

void BasePopupLeaguesEndRank::Show(std::any data) {
  // The pointer form of any_cast gives null for any other type, and the images then stay as they
  // were.
  if (const auto* given = std::any_cast<PopupLeaguesEndRankData>(&data)) {
    currentData = *given;
    if (currentRankImage != nullptr) currentRankImage->sprite = SpriteOf(rankSprites, currentData.currentRank);
    if (nextRankImage != nullptr) nextRankImage->sprite = SpriteOf(rankSprites, NextRank());
    if (mainBackgroundImage != nullptr) mainBackgroundImage->sprite = SpriteOf(mainBackgroundSprites, NextRank());
  }
  if (_particleSystem != nullptr) _particleSystem->SetActive(true);
  BasePopup::Show(std::move(data));
}

void BasePopupLeaguesEndRank::Hide() {
  BasePopup::Hide();
  if (_particleSystem != nullptr) _particleSystem->SetActive(false);
}

void BasePopupLeaguesEndRank::OnClickHideButton() { ClickAndHide(); }

void BasePopupLeaguesEndRank::ClickAndHide() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  Hide();
}

void BasePopupLeaguesEndRank::ShowMessage(const std::string& format) {
  if (messageText == nullptr) return;
  std::string message = format;
  // The format must contain {0}, whose three characters give way to the tier's name.
  message.replace(message.find("{0}"), 3, LeagueTypeName(NextRank()));
  messageText->text = message;
}

void PopupLeaguesUpRank::Show(std::any data) {
  BasePopupLeaguesEndRank::Show(std::move(data));
  ShowMessage("Awesome! \nYou’re now {0}!");
}

void PopupLeaguesDownRank::Show(std::any data) {
  BasePopupLeaguesEndRank::Show(std::move(data));
  ShowMessage("Down to {0} but\nwe believe in your comeback!");
}

void PopupLeaguesKeepRank::Show(std::any data) {
  BasePopupLeaguesEndRank::Show(std::move(data));
  ShowMessage("Congratulation!\nYou’re still {0}.");
}

void PopupLeaguesRankUnchange::Show(std::any data) {
  BasePopupLeaguesEndRank::Show(std::move(data));
  ShowMessage("No rank change\nYou’re still {0}.\nOne step closer!");
}

}  // namespace Velmora::Features::Leagues
