/*
 * Draws the league screen's title row and cups header from the manager's current tier, or from
 * tier 0 while there is no manager. SetData paints the row and marks it active; from then on
 * Update renews the countdown until Hide. The header listens for league data updates from Awake to
 * OnDestroy, so Show runs on those as well as when called directly.
 */
#include "game/features/leagues/leagues_screen_parts.hpp"

#include "engine/time/time.hpp"
#include "game/features/leagues/leagues_manager.hpp"
#include "kit/core/listener.hpp"
#include "kit/core/listener_manager.hpp"

namespace Velmora::Features::Leagues {
namespace {

constexpr std::int64_t kCountdownFrames = 60;

int PlayerTier() {
  return LeaguesManager::HasInstance() ? static_cast<int>(LeaguesManager::Instance()->CurrentRank()) : 0;
}

}  // namespace

void RankTitleCellView::SetData() {
  isActive = true;
  const int tier = PlayerTier();
  if (cupImage != nullptr) cupImage->sprite = spritesConfig.GetCupSprite(tier);
  if (panelImage != nullptr && !panelSprites.empty())
    panelImage->sprite = tier < static_cast<int>(panelSprites.size()) ? panelSprites[static_cast<std::size_t>(tier)]
                                                                       : panelSprites.front();
  if (vfx != nullptr) vfx->SetActive(true);
  RefreshCountdown();
}

void RankTitleCellView::Hide() {
  isActive = false;
  if (vfx != nullptr) vfx->SetActive(false);
}

void RankTitleCellView::Update() {
  // The frame count is the engine's own and does not start at SetData, so the first refresh here
  // may come after anything up to 60 frames. SetData therefore refreshes once itself.
  if (isActive && engine::Time::frameCount() % kCountdownFrames == 0) RefreshCountdown();
}

void RankTitleCellView::RefreshCountdown() {
  if (timeCountdown != nullptr && LeaguesManager::HasInstance())
    timeCountdown->text = LeaguesManager::Instance()->GetRemainingEventTime();
}

void LeaguesHeader::Awake() {
  ListenerManager::Instance().Register(ListenType::RequestUpdateLeaguesData, Listener(this, &LeaguesHeader::Show));
}

void LeaguesHeader::OnDestroy() {
  // The listener is built again from the same object and method so that it matches the one
  // registered in Awake.
  ListenerManager::Instance().Unregister(ListenType::RequestUpdateLeaguesData, Listener(this, &LeaguesHeader::Show));
}

void LeaguesHeader::Show() {
  const int tier = PlayerTier();
  for (std::size_t r = 0; r < rankImages.size(); ++r) {
    if (rankImages[r] == nullptr) continue;
    // With the player in tier 2, images 3 and 4 take the dimmed sprites and 0 to 2 the coloured
    // ones. A tier without a dimmed sprite falls back to its coloured cup.
    const bool above = static_cast<int>(r) > tier;
    rankImages[r]->sprite = above && r < deacticeCupsSprites.size() ? deacticeCupsSprites[r]
                                                                    : config.GetCupSprite(static_cast<int>(r));
  }
  if (particle == nullptr) return;
  if (tier >= 0 && tier < static_cast<int>(rankImages.size()) && rankImages[static_cast<std::size_t>(tier)] != nullptr) {
    // Only x is taken from the tier's image, so the particle keeps its own height and depth.
    engine::Vector3 at = particle->transform().position();
    at.x = rankImages[static_cast<std::size_t>(tier)]->gameObject().transform().position().x;
    particle->transform().SetPosition(at);
  }
  particle->SetActive(true);
}

void LeaguesHeader::Hide() {
  if (particle != nullptr) particle->SetActive(false);
}

}  // namespace Velmora::Features::Leagues
