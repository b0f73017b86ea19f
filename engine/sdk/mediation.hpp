#pragma once
// The advertisement-mediation SDK stand-in, shaped like the real one: started
// once (its "initialised" callback follows on the next frame), then ad units
// by id: banners (created at the bottom centre, shown, hidden, destroyed; a
// created banner loads by itself) and full-screen interstitial, rewarded and
// app-open ads (load, ready, show). Every callback goes to the subscribers of
// its ad kind through the main queue, so it runs in step 5 of a later frame,
// never inside the call that caused it; a subscriber gone by then is not
// called. What the ads do is scripted per kind: whether loads fill (else the
// error code they fail with), whether the next show fails to display, and
// whether a shown ad finishes by itself on the next frame (reward, then
// hidden) or stays on screen until Reward/Hide. The setting "ads_fill"
// ("false" or "0": no load fills) sets the starting fill of every kind. The
// SDK's state lives with the running engine: a new engine starts it afresh.
// Leaves out: networks, placements, consent, MRECs, native ads.
// Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdk {

enum class AdKind { Banner, Interstitial, Rewarded, AppOpen };

struct AdDescription {
  std::string adUnitIdentifier;
  std::string format;
  std::string networkName;
  std::string networkPlacement;
  std::string placement;
  double revenue = 0;  // US dollars
  std::string revenuePrecision;
};

struct AdError {
  int code = 0;
  std::string message;
};

// The callbacks of one ad kind; the unit id comes first. Empty ones are skipped.
struct AdCallbacks {
  std::function<void(const std::string&, const AdDescription&)> loaded;
  std::function<void(const std::string&, const AdError&)> loadFailed;
  std::function<void(const std::string&, const AdDescription&)> displayed;
  std::function<void(const std::string&, const AdError&, const AdDescription&)> displayFailed;
  std::function<void(const std::string&, const AdDescription&)> clicked;
  std::function<void(const std::string&, const AdDescription&)> hidden;
  std::function<void(const std::string&, const AdDescription&)> revenuePaid;
  std::function<void(const std::string&, const std::string& label, int amount, const AdDescription&)> receivedReward;
};

class Mediation {
 public:
  static constexpr const char* kFillSetting = "ads_fill";
  static constexpr int kNoFill = 204;
  static constexpr int kNotReady = -24;

  // Start-up.
  static void SetSdkInitializedCallback(std::function<void()> callback);
  static void SetTestDeviceAdvertisingIdentifiers(std::vector<std::string> ids);
  static void InitializeSdk();
  static bool IsInitialized();
  static const std::vector<std::string>& TestDeviceAdvertisingIdentifiers();

  // A subscription to one kind's callbacks, until Unsubscribe.
  static int Subscribe(AdKind kind, AdCallbacks callbacks);
  static void Unsubscribe(int subscription);

  // Full-screen ads.
  static void Load(AdKind kind, const std::string& adUnitId);
  static bool IsReady(AdKind kind, const std::string& adUnitId);
  static void Show(AdKind kind, const std::string& adUnitId);

  // Banners.
  static void CreateBanner(const std::string& adUnitId);
  static void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);
  static void ShowBanner(const std::string& adUnitId);
  static void HideBanner(const std::string& adUnitId);
  static void DestroyBanner(const std::string& adUnitId);
  static bool BannerExists(const std::string& adUnitId);
  static bool IsBannerShown(const std::string& adUnitId);
  static std::optional<std::string> BannerExtraParameter(const std::string& adUnitId, const std::string& key);
  // Density-independent units for the full screen width, and pixels per unit.
  static float GetAdaptiveBannerHeight();
  static float GetScreenDensity();

  // The script.
  static void SetFill(AdKind kind, bool fill, int errorCode = kNoFill);
  static void FailNextDisplay(AdKind kind, int errorCode);
  static void SetFinishByItself(bool finish);
  static void SetRevenue(double revenue);
  static void SetScreenDensity(float density);
  // The full-screen ad on screen: pays its reward (rewarded only), is
  // clicked, is closed. Nothing when none is on screen.
  static void Reward(AdKind kind);
  static void Click(AdKind kind);
  static void Hide(AdKind kind);
  static std::optional<std::string> Showing(AdKind kind);
  // Loads asked so far, per kind.
  static int LoadCount(AdKind kind);
  // Ads of the kind that started to show.
  static int ShowCount(AdKind kind);

  // Forgets everything; the fill back to the setting.
  static void Reset();
};

}  // namespace engine::sdk
