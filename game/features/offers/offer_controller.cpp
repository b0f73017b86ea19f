/*
 * Holds the offers and links their events to the second tick and the home icons. OnInited
 * subscribes to taken packages, merges the remote configs, then registers and initialises the
 * offers one by one. From then on an offer's own callbacks drive the rest: start and end of
 * activity switch its tick on and off, start and end of visibility switch its icon. Offers owns
 * the objects, while m_OfferDict and ticks_ hold raw pointers to them, so OnDestroy has to drop
 * the subscriptions while the offers still exist.
 */
#include "game/features/offers/offer_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "game/features/offers/ui_offer_icon_controller.hpp"
#include "kit/core/game_updater.hpp"
#include "kit/core/listener.hpp"
#include "kit/services/shop_manager.hpp"

namespace Velmora::Features::Offers {

using ZIDeroRor::Offers::ToString;

void OfferController::AddOffer(std::unique_ptr<BaseOffer> offer) {
  // The list shares the offer's own config object, so a change that ApplyRemoteConfigIfAny writes
  // through OfferConfigs is seen by the offer too.
  if (offer && offer->Config) OfferConfigs.push_back(offer->Config);
  // A null offer is stored as well, which is why the loops over Offers test each entry; Register
  // reports it with its index.
  Offers.push_back(std::move(offer));
  // One added after the start is looked up and followed at once.
  if (IsInitedSingleton()) Register(Offers.back().get(), Offers.size() - 1);
}

bool OfferController::Register(BaseOffer* offer, std::size_t index) {
  if (offer == nullptr || !offer->Config) {
    engine::Log::Error("offer is null at index: " + std::to_string(index));
    return false;
  }
  // Checked before anything is subscribed, so a second offer of a type gets no callbacks and the
  // first keeps its place in the lookup.
  if (m_OfferDict.contains(offer->Type())) {
    engine::Log::Error("Offer type " + ToString(offer->Type()) + " is configured twice; the offer at index " +
                       std::to_string(index) + " is skipped");
    return false;
  }
  m_OfferDict[offer->Type()] = offer;
  offer->OnOfferStartActive.Add(Listener(this, &OfferController::OnOfferStartActive));
  offer->OnOfferEndActive.Add(Listener(this, &OfferController::OnOfferEndActive));
  offer->OnOfferStartVisible.Add(Listener(this, &OfferController::OnOfferStartVisible));
  offer->OnOfferEndVisible.Add(Listener(this, &OfferController::OnOfferEndVisible));
  return true;
}

engine::Task<void> OfferController::OnInited() {
  // Without a started shop nothing is registered or subscribed, so the lookups by type find no
  // offer.
  if (!ShopManager::HasInstance() || !ShopManager::Instance()->IsInitedSingleton()) {
    engine::Log::Error("ShopManager is not inited, cannot init offers");
    co_return;
  }
  // Subscribed before the first await, so a package taken while the offers are still initialising
  // is heard.
  takenHandler_ = ShopManager::OnPackageTaken.Add(std::function<void(std::string)>([this](std::string id) { OnOfferTaken(id); }));
  hearsTaken_ = true;
  // Must come before the loop, so that the offers are registered and initialised with the merged
  // configs.
  ApplyRemoteConfigIfAny();
  m_OfferDict.clear();
  engine::Handle<OfferController> self(this);
  // The loop goes by index because the await below lets other code run; if the list grew
  // meanwhile, an iterator could dangle but an index would not.
  for (std::size_t i = 0; i < Offers.size(); ++i) {
    BaseOffer* offer = Offers[i].get();
    if (!Register(offer, i)) continue;
    // The callbacks are already attached by Register, so a start raised inside Init reaches this
    // controller.
    co_await offer->Init();
    // The component may have been destroyed during the await; after that neither its members nor
    // the offer, which it owned, may be touched.
    if (!self) co_return;
    // A window reloaded from the record is checked too, so it ends in this run.
    if (offer->OfferVisibleTime && !offer->OfferVisibleTime->IsExpired()) StartTicking(offer);
  }
  // Counts the registered offers, so the number is lower than Offers.size() when some were
  // skipped.
  engine::Log::Info("OfferController is initialised with " + std::to_string(m_OfferDict.size()) + " offers");
}

void OfferController::ApplyRemoteConfigIfAny() {
  if (!RemoteOfferConfigs || RemoteOfferConfigs->Offers.empty()) return;
  for (const std::shared_ptr<OfferConfig>& remote : RemoteOfferConfigs->Offers) {
    if (!remote) continue;
    for (const std::shared_ptr<OfferConfig>& local : OfferConfigs) {
      if (!local || local->PackageId != remote->PackageId) continue;
      // Copied before the overwrite below, which replaces the whole config. A local pack with 2000
      // coins that meets a remote one without rewards gets these back and still takes the other
      // remote values.
      const std::vector<ZIDeroRor::Data::Item> rewards = local->Rewards;
      const bool oneTime = local->OneTime;
      *local = *remote;
      local->OneTime = oneTime;
      if (remote->Rewards.empty()) {
        engine::Log::Error("The remote offer " + remote->PackageId + " has no rewards; it keeps its own");
        local->Rewards = rewards;
      }
    }
  }
  // Emptied once merged, so a further call returns at the first line.
  RemoteOfferConfigs->Offers.clear();
}

BaseOffer* OfferController::GetOffer(OfferType type) const {
  const auto found = m_OfferDict.find(type);
  if (found != m_OfferDict.end()) return found->second;
  engine::Log::Error("Cannot find offer with type: " + ToString(type));
  return nullptr;
}

// Searches the list and not the dictionary, and logs nothing on a miss: the shop also reports
// packages that belong to no offer. With a repeated id the first offer in the list wins.
BaseOffer* OfferController::GetOffer(const std::string& packageId) const {
  for (const auto& offer : Offers)
    if (offer && offer->Config && offer->Config->PackageId == packageId) return offer.get();
  return nullptr;
}

void OfferController::OnOfferTaken(const std::string& packageId) {
  if (BaseOffer* offer = GetOffer(packageId)) offer->OnOfferTaken(packageId);
}

void OfferController::TryStartOffers() {
  for (const auto& offer : Offers)
    if (offer) offer->TryStartOffer(false);
}

engine::Task<void> OfferController::ShowIfDue(BaseOffer* offer) {
  engine::Handle<OfferController> self(this);
  co_await offer->CheckAndShowOffer();
  // Visibility is read again after the wait, since the bundle may have been taken in its popup.
  // The handle is tested first because the offer dies with the controller.
  if (self && m_uiOfferIconController != nullptr && offer->IsVisibleActive())
    m_uiOfferIconController->SetActiveIcon(offer, true);
}

engine::Task<void> OfferController::CheckShowOffers() {
  for (const auto& offer : Offers)
    if (offer) co_await ShowIfDue(offer.get());
}

engine::Task<void> OfferController::CheckShowOffer(OfferType type) {
  if (BaseOffer* offer = GetOffer(type)) co_await ShowIfDue(offer);
}

bool OfferController::IsVisibleActive(OfferType type) const {
  const BaseOffer* offer = GetOffer(type);
  return offer != nullptr && offer->IsVisibleActive();
}

bool OfferController::IsActive(OfferType type) const {
  const BaseOffer* offer = GetOffer(type);
  return offer != nullptr && offer->IsActive();
}

// An empty string stands for an unknown type; a known offer supplies its own text, such as "End"
// after its window.
std::string OfferController::GetRemainingCountdown(OfferType type) const {
  const BaseOffer* offer = GetOffer(type);
  return offer != nullptr ? offer->GetRemainingVisibleTime() : "";
}

std::string OfferController::GetOfferPopup(OfferType type) const {
  const BaseOffer* offer = GetOffer(type);
  return offer != nullptr ? offer->OfferPopup : "";
}

void OfferController::InitUIOfferIconController(UIOfferIconController* controller) {
  // Null detaches the icons; the visibility callbacks then do nothing.
  m_uiOfferIconController = controller;
  if (controller == nullptr) return;
  std::vector<BaseOffer*> offers;
  for (const auto& offer : Offers)
    if (offer) offers.push_back(offer.get());
  // Offers may have become visible before the home screen existed, when there was no icon
  // controller to tell, so it is handed the full list here.
  controller->InitOfferIcons(offers);
}

// An offer without a visible window has nothing to check; a started offer is
// subscribed once however often it starts again.
void OfferController::StartTicking(BaseOffer* offer) {
  if (!offer->OfferVisibleTime || ticks_.contains(offer)) return;
  // The handler keeps a bare pointer, so it must be removed before the offer is destroyed. The id
  // is kept per offer for that purpose.
  ticks_[offer] = GameUpdater::OnSecondTick.Add(std::function<void()>([offer] { offer->OnSecondTick(); }));
}

// Does nothing for an offer that has no tick, so an end reported twice does no harm to the map.
void OfferController::StopTicking(BaseOffer* offer) {
  const auto found = ticks_.find(offer);
  if (found == ticks_.end()) return;
  GameUpdater::OnSecondTick.Remove(found->second);
  ticks_.erase(found);
}

void OfferController::OnOfferStartActive(BaseOffer* offer) { StartTicking(offer); }
void OfferController::OnOfferEndActive(BaseOffer* offer) { StopTicking(offer); }

void OfferController::OnOfferStartVisible(BaseOffer* offer) {
  if (m_uiOfferIconController != nullptr) m_uiOfferIconController->SetActiveIcon(offer, true);
}

void OfferController::OnOfferEndVisible(BaseOffer* offer) {
  if (m_uiOfferIconController != nullptr) m_uiOfferIconController->SetActiveIcon(offer, false);
}

// Mirrors Register: the same object and method pairs identify the listeners to remove, so a
// callback added there needs its counterpart here.
void OfferController::Unsubscribe(BaseOffer& offer) {
  offer.OnOfferStartActive.Remove(Listener(this, &OfferController::OnOfferStartActive));
  offer.OnOfferEndActive.Remove(Listener(this, &OfferController::OnOfferEndActive));
  offer.OnOfferStartVisible.Remove(Listener(this, &OfferController::OnOfferStartVisible));
  offer.OnOfferEndVisible.Remove(Listener(this, &OfferController::OnOfferEndVisible));
}

void OfferController::OnDestroy() {
  // The flag tells whether takenHandler_ was ever filled in; it stays false when OnInited gave up
  // for lack of a shop.
  if (hearsTaken_) ShopManager::OnPackageTaken.Remove(takenHandler_);
  hearsTaken_ = false;
  while (!ticks_.empty()) StopTicking(const_cast<BaseOffer*>(ticks_.begin()->first));
  for (const auto& offer : Offers) {
    if (!offer) continue;
    Unsubscribe(*offer);
    // Disposed after unsubscribing, so whatever an offer raises while it is disposed no longer
    // reaches this controller.
    offer->Dispose();
  }
  m_uiOfferIconController = nullptr;
  SingletonComponent::OnDestroy();
}

}  // namespace Velmora::Features::Offers
