/*
 * Simulates an ad SDK: each ad kind has its own load, ready and showing state, and what happens to
 * an ad is reported to subscribers through callbacks. Ad state changes at once, while the
 * callbacks are posted to the main queue by Deliver, so IsReady and Showing can be ahead of what
 * subscribers have been told. The usual path is Subscribe, Load, Show, then Reward and Hide, which
 * Show runs itself unless SetFinishByItself turned that off. Banners add a table of their own for
 * existence, visibility and extras, but load through the same DeliverLoad.
 */
#include "engine/sdk/mediation.hpp"

#include <map>
#include <memory>

#include "engine/io/settings.hpp"
#include "engine/tasks/main_queue.hpp"

namespace engine::sdk {

namespace {

// Readiness is kept per ad unit, but showing holds a single ad unit, so one ad of a kind shows at
// a time. failNextDisplay is used up by the next Show.
struct KindState {
  bool fill = true;
  int errorCode = Mediation::kNoFill;
  std::optional<int> failNextDisplay;
  std::map<std::string, bool> ready;
  std::optional<std::string> showing;
  int loads = 0;
  int shows = 0;
};

struct BannerState {
  bool shown = false;
  std::map<std::string, std::string> extras;
};

// Only the exact texts "false" and "0" turn filling off; "no" or "False" leaves it on.
bool FillFromSettings() {
  const std::string fill = Settings::TextOr(Mediation::kFillSetting, "true");
  return fill != "false" && fill != "0";
}

struct State {
  bool initialized = false;
  std::function<void()> initializedCallback;
  std::vector<std::string> testDevices;
  std::map<int, std::pair<AdKind, AdCallbacks>> subscribers;
  int nextSubscription = 1;
  std::map<AdKind, KindState> kinds;
  std::map<std::string, BannerState> banners;
  bool finishByItself = true;
  double revenue = 0.001;
  float density = 2.75f;

  // Runs whenever a State is built, so Reset and a new engine read the fill setting anew and
  // discard earlier SetFill choices.
  State() {
    const bool fill = FillFromSettings();
    for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen}) kinds[kind].fill = fill;
  }
};

// The SDK lives with the running engine: a new engine starts it afresh.
State& TheState() {
  static State state;
  static std::weak_ptr<MainQueue> owner;
  const std::shared_ptr<MainQueue> current = MainQueue::Current();
  // A queue other than the remembered one means a new engine. With no queue now and the old one
  // gone, both sides are null and the state stays, so values set without an engine last only until
  // the first call under a new one.
  if (current != owner.lock()) {
    state = State{};
    owner = current;
  }
  return state;
}

const char* FormatOf(AdKind kind) {
  switch (kind) {
    case AdKind::Banner: return "BANNER";
    case AdKind::Interstitial: return "INTER";
    case AdKind::Rewarded: return "REWARDED";
    case AdKind::AppOpen: return "APPOPEN";
  }
  return "";
}

AdDescription Describe(AdKind kind, const std::string& adUnitId) {
  return {adUnitId, FormatOf(kind), "StandInNetwork", "stand-in-placement", "", TheState().revenue, "exact"};
}

// Every subscriber of the kind, as subscribed when the callback runs.
template <class Call>
void Deliver(AdKind kind, Call call) {
  const std::shared_ptr<MainQueue> queue = MainQueue::Current();
  if (!queue) return;
  queue->Post([kind, call] {
    std::vector<int> ids;
    for (const auto& [id, subscriber] : TheState().subscribers)
      if (subscriber.first == kind) ids.push_back(id);
    // Each id is looked up again because an earlier callback may have unsubscribed it. A
    // subscriber added during this run is not in ids and is not called for this event.
    for (int id : ids) {
      const auto found = TheState().subscribers.find(id);
      if (found != TheState().subscribers.end()) call(found->second.second);
    }
  });
}

// Readiness changes here, before the posted callback runs. A failed load also clears an ad that
// was ready under the same ad unit.
void DeliverLoad(AdKind kind, const std::string& adUnitId) {
  KindState& state = TheState().kinds[kind];
  ++state.loads;
  const AdDescription info = Describe(kind, adUnitId);
  if (state.fill) {
    state.ready[adUnitId] = true;
    Deliver(kind, [adUnitId, info](const AdCallbacks& c) { if (c.loaded) c.loaded(adUnitId, info); });
  } else {
    state.ready[adUnitId] = false;
    const AdError error{state.errorCode, "No ad to show (stand-in)"};
    Deliver(kind, [adUnitId, error](const AdCallbacks& c) { if (c.loadFailed) c.loadFailed(adUnitId, error); });
  }
}

}  // namespace

void Mediation::SetSdkInitializedCallback(std::function<void()> callback) {
  TheState().initializedCallback = std::move(callback);
}

void Mediation::SetTestDeviceAdvertisingIdentifiers(std::vector<std::string> ids) { TheState().testDevices = std::move(ids); }

void Mediation::InitializeSdk() {
  const std::shared_ptr<MainQueue> queue = MainQueue::Current();
  if (!queue) return;
  // The callback is read when the task runs, so one set after InitializeSdk but before that point
  // is still called; IsInitialized is already true inside it.
  queue->Post([] {
    TheState().initialized = true;
    if (TheState().initializedCallback) TheState().initializedCallback();
  });
}

bool Mediation::IsInitialized() { return TheState().initialized; }
const std::vector<std::string>& Mediation::TestDeviceAdvertisingIdentifiers() { return TheState().testDevices; }

int Mediation::Subscribe(AdKind kind, AdCallbacks callbacks) {
  const int id = TheState().nextSubscription++;
  TheState().subscribers[id] = {kind, std::move(callbacks)};
  return id;
}

void Mediation::Unsubscribe(int subscription) { TheState().subscribers.erase(subscription); }

void Mediation::Load(AdKind kind, const std::string& adUnitId) { DeliverLoad(kind, adUnitId); }

bool Mediation::IsReady(AdKind kind, const std::string& adUnitId) {
  const auto& ready = TheState().kinds[kind].ready;
  const auto found = ready.find(adUnitId);
  return found != ready.end() && found->second;
}

void Mediation::Show(AdKind kind, const std::string& adUnitId) {
  KindState& state = TheState().kinds[kind];
  const AdDescription info = Describe(kind, adUnitId);
  if (!IsReady(kind, adUnitId) || state.showing || state.failNextDisplay) {
    // A scripted code wins over the natural cause: with an ad showing, FailNextDisplay(kind, 5)
    // gives 5, and without it the code is -23. With nothing showing and nothing loaded it is
    // kNotReady.
    const int code = state.failNextDisplay.value_or(state.showing ? -23 : kNotReady);
    state.failNextDisplay.reset();
    // A failed show uses up the loaded ad, so a new Load is needed before the next try.
    state.ready[adUnitId] = false;
    const AdError error{code, "The ad failed to display (stand-in)"};
    Deliver(kind, [adUnitId, error, info](const AdCallbacks& c) {
      if (c.displayFailed) c.displayFailed(adUnitId, error, info);
    });
    return;
  }
  state.ready[adUnitId] = false;
  state.showing = adUnitId;
  ++state.shows;
  Deliver(kind, [adUnitId, info](const AdCallbacks& c) {
    if (c.displayed) c.displayed(adUnitId, info);
    if (c.revenuePaid) c.revenuePaid(adUnitId, info);
  });
  // Called after the post above, so the reward and hidden callbacks are posted behind displayed
  // and revenuePaid. Hide clears showing before Show returns, so by then another loaded ad of the
  // kind can be shown.
  if (TheState().finishByItself) {
    Reward(kind);
    Hide(kind);
  }
}

void Mediation::Reward(AdKind kind) {
  const std::optional<std::string> showing = TheState().kinds[kind].showing;
  if (!showing || kind != AdKind::Rewarded) return;
  const AdDescription info = Describe(kind, *showing);
  Deliver(kind, [id = *showing, info](const AdCallbacks& c) {
    if (c.receivedReward) c.receivedReward(id, "coins", 1, info);
  });
}

void Mediation::Click(AdKind kind) {
  const std::optional<std::string> showing = TheState().kinds[kind].showing;
  if (!showing) return;
  const AdDescription info = Describe(kind, *showing);
  Deliver(kind, [id = *showing, info](const AdCallbacks& c) { if (c.clicked) c.clicked(id, info); });
}

void Mediation::Hide(AdKind kind) {
  std::optional<std::string>& showing = TheState().kinds[kind].showing;
  if (!showing) return;
  const AdDescription info = Describe(kind, *showing);
  // The id is copied into the callback before the reset below, because showing refers to the
  // stored value itself.
  Deliver(kind, [id = *showing, info](const AdCallbacks& c) { if (c.hidden) c.hidden(id, info); });
  showing.reset();
}

std::optional<std::string> Mediation::Showing(AdKind kind) { return TheState().kinds[kind].showing; }
int Mediation::LoadCount(AdKind kind) { return TheState().kinds[kind].loads; }
int Mediation::ShowCount(AdKind kind) { return TheState().kinds[kind].shows; }

void Mediation::CreateBanner(const std::string& adUnitId) {
  // Indexing adds a fresh hidden banner when there is none; an existing one keeps its shown flag
  // and extras, and only the load is repeated.
  TheState().banners[adUnitId];
  DeliverLoad(AdKind::Banner, adUnitId);
}

void Mediation::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) {
  // Extras for a banner that does not exist are dropped, so CreateBanner has to come first.
  const auto found = TheState().banners.find(adUnitId);
  if (found != TheState().banners.end()) found->second.extras[key] = value;
}

void Mediation::ShowBanner(const std::string& adUnitId) {
  const auto found = TheState().banners.find(adUnitId);
  if (found != TheState().banners.end()) found->second.shown = true;
}

void Mediation::HideBanner(const std::string& adUnitId) {
  const auto found = TheState().banners.find(adUnitId);
  if (found != TheState().banners.end()) found->second.shown = false;
}

void Mediation::DestroyBanner(const std::string& adUnitId) { TheState().banners.erase(adUnitId); }
bool Mediation::BannerExists(const std::string& adUnitId) { return TheState().banners.contains(adUnitId); }

bool Mediation::IsBannerShown(const std::string& adUnitId) {
  const auto found = TheState().banners.find(adUnitId);
  return found != TheState().banners.end() && found->second.shown;
}

std::optional<std::string> Mediation::BannerExtraParameter(const std::string& adUnitId, const std::string& key) {
  const auto banner = TheState().banners.find(adUnitId);
  if (banner == TheState().banners.end()) return std::nullopt;
  const auto found = banner->second.extras.find(key);
  if (found == banner->second.extras.end()) return std::nullopt;
  return found->second;
}

float Mediation::GetAdaptiveBannerHeight() { return 50.0f; }
float Mediation::GetScreenDensity() { return TheState().density; }

void Mediation::SetFill(AdKind kind, bool fill, int errorCode) {
  TheState().kinds[kind].fill = fill;
  TheState().kinds[kind].errorCode = errorCode;
}

void Mediation::FailNextDisplay(AdKind kind, int errorCode) { TheState().kinds[kind].failNextDisplay = errorCode; }
void Mediation::SetFinishByItself(bool finish) { TheState().finishByItself = finish; }
void Mediation::SetRevenue(double revenue) { TheState().revenue = revenue; }
void Mediation::SetScreenDensity(float density) { TheState().density = density; }

void Mediation::Reset() { TheState() = State{}; }

}  // namespace engine::sdk
