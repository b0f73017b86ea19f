/*
 * Collects flags and view lists in one shared chain and hands them out as a value. The chain
 * methods write to that shared chain whichever object they are called on, so two chains must not
 * be interleaved; Build ends a chain by copying it out and clearing it. The default list is kept
 * apart from the chain and is filled by Init, or on first request if Init has not run.
 */
#include "game/ui/game_header_builder.hpp"

namespace Velmora::UI::Header {
namespace {

GameHeaderBuilder& Shared() {
  static GameHeaderBuilder builder;
  return builder;
}

HeaderExpansion& DefaultExpansion() {
  static HeaderExpansion expansion;
  return expansion;
}

}  // namespace

// Clears a chain in progress as well as setting the list, so it must not run between a chain's
// first call and its Build.
void GameHeaderBuilder::Init() {
  Shared().Clear();
  DefaultExpansion() = Views({HeaderViewType::Avatar, HeaderViewType::Coin, HeaderViewType::Lives, HeaderViewType::Settings});
}

GameHeaderBuilder& GameHeaderBuilder::Instance() { return Shared(); }

const HeaderExpansion& GameHeaderBuilder::DefaultHeaderExpansion() {
  if (!DefaultExpansion()) Init();
  return DefaultExpansion();
}

// Each view is stored as its enum number in the given order: Views({Coin, Star}) holds 1, 5.
HeaderExpansion GameHeaderBuilder::Views(std::initializer_list<HeaderViewType> types) {
  auto list = std::make_shared<std::vector<std::uint8_t>>();
  for (HeaderViewType type : types) list->push_back(static_cast<std::uint8_t>(type));
  return list;
}

// The argument decides about taps alone: Avatar(false) still shows the view.
GameHeaderBuilder& GameHeaderBuilder::Avatar(bool interactable) {
  Shared().chain_.EnableAvatar = true;
  Shared().chain_.EnableAvatarInteraction = interactable;
  return Shared();
}

GameHeaderBuilder& GameHeaderBuilder::Coin(bool interactable) {
  Shared().chain_.EnableCoin = true;
  Shared().chain_.EnableCoinInteraction = interactable;
  return Shared();
}

GameHeaderBuilder& GameHeaderBuilder::Life(bool interactable) {
  Shared().chain_.EnableLife = true;
  Shared().chain_.EnableLifeInteraction = interactable;
  return Shared();
}

GameHeaderBuilder& GameHeaderBuilder::Settings(bool interactable) {
  Shared().chain_.EnableSettings = true;
  Shared().chain_.EnableSettingsInteraction = interactable;
  return Shared();
}

GameHeaderBuilder& GameHeaderBuilder::CloseShop(bool interactable) {
  Shared().chain_.EnableCloseShop = true;
  Shared().chain_.EnableCloseShopInteraction = interactable;
  return Shared();
}

GameHeaderBuilder& GameHeaderBuilder::Star(bool interactable) {
  Shared().chain_.EnableStar = true;
  Shared().chain_.EnableStarInteraction = interactable;
  return Shared();
}

GameHeaderBuilder& GameHeaderBuilder::Interact(bool interactable) {
  Shared().chain_.EnableInteraction = interactable;
  return Shared();
}

GameHeaderBuilder& GameHeaderBuilder::ExpandLeft(HeaderExpansion types) {
  return ExpandTo(std::move(types), ExpandAlignment::Left);
}

GameHeaderBuilder& GameHeaderBuilder::ExpandRight(HeaderExpansion types) {
  return ExpandTo(std::move(types), ExpandAlignment::Right);
}

// An alignment that is neither Left nor Right leaves both lists as they were. A null list clears
// its side.
GameHeaderBuilder& GameHeaderBuilder::ExpandTo(HeaderExpansion types, ExpandAlignment alignment) {
  if (alignment == ExpandAlignment::Left) Shared().chain_.ExpandLeft = std::move(types);
  if (alignment == ExpandAlignment::Right) Shared().chain_.ExpandRight = std::move(types);
  return Shared();
}

// The copy has to be taken before Clear empties the chain. It shares the lists, so clearing drops
// just the builder's own references.
GameHeaderSettings GameHeaderBuilder::Build() {
  GameHeaderSettings built = Shared().chain_;
  Clear();
  return built;
}

void GameHeaderBuilder::Clear() { Shared().chain_ = {}; }

}  // namespace Velmora::UI::Header
