#pragma once
// The profile's images: the catalogue (Config/Profile/ProfileImageConfig),
// the runtime image of each active catalogue row, and one service per kind
// (avatar, background, frame) that keeps the kind's unlocked ids and equipped
// id in the profile record. Every image is known by its catalogue id. Images
// unlock by level and for free at each start and win, for coins or a
// rewarded ad from the picker, or (the first premium row of each kind) with
// the season pass's premium track. Selecting an image announces it on the
// event bus (ChangeAvatar, ChangeBackground, ChangeFrame) before the record's
// equipped id changes; a locked image is never selected. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/enum_names.hpp"
#include "engine/json/fields.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/data/qd_config_asset.hpp"

class UserProfile;

namespace Velmora::Features::Profile {

enum class ProfileImageType : std::int32_t { None = 0, Avatar = 10, Background = 20, Frame = 30 };
enum class UnlockType : std::int32_t { Free = 0, Level = 1, Coins = 2, WatchAds = 3, MasterPassPremium = 4 };
VELMORA_ENUM_BY_NUMBER(UnlockType, Free, Level, Coins, WatchAds, MasterPassPremium)

struct ProfileImageItem {
  int ID = 0;
  std::string Icon;
  bool Active = true;
  int Value = 0;  // the level for Level, the price for Coins
  std::string UnlockDescription;
  Profile::UnlockType UnlockType = Profile::UnlockType::Level;
};
VELMORA_FIELDS(ProfileImageItem, ID, Icon, Active, Value, UnlockDescription, UnlockType)

class ProfileImageConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<ProfileImageConfig> {
 public:
  static constexpr std::string_view kResourcePath = "Config/Profile/ProfileImageConfig";
  std::vector<ProfileImageItem> AvatarItems;
  std::vector<ProfileImageItem> BackgroundItems;
  std::vector<ProfileImageItem> FrameProfileImageItems;

  // "Level N" above level 1, the price for coins, "Unlock" otherwise.
  void CreateDescription();
};
VELMORA_FIELDS(ProfileImageConfig, AvatarItems, BackgroundItems, FrameProfileImageItems)

// One runtime image of an active catalogue row.
class BaseProfileImage {
 public:
  MulticastEvent<bool> OnSelected;  // true: the player picked it; false: the silent first marking
  MulticastEvent<> OnDeselected;
  MulticastEvent<int> OnUnlocked;
  std::function<bool(BaseProfileImage&)> TrySelectProfileImageDelegate;

  BaseProfileImage(const ProfileImageItem& item, ProfileImageType type, bool isUnlocked);

  int Index() const { return index_; }
  bool IsUnlocked() const { return isUnlocked_; }
  const std::string& UnlockDescription() const { return unlockDescription_; }
  const std::string& Icon() const { return icon_; }
  ProfileImageType Type() const { return type_; }
  Profile::UnlockType UnlockType() const { return unlockType_; }
  int Value() const { return value_; }

  bool TrySelect() { return TrySelectProfileImageDelegate && TrySelectProfileImageDelegate(*this); }
  // Tells OnUnlocked, marks it unlocked and sets the profile's notify flag.
  void Unlock();
  // The kind's change event on the bus.
  void BroadcastChange() const;

 private:
  int index_;
  bool isUnlocked_;
  std::string unlockDescription_;
  std::string icon_;
  ProfileImageType type_;
  Profile::UnlockType unlockType_;
  int value_;
};

using ProfileImages = std::vector<std::shared_ptr<BaseProfileImage>>;

// The unlock and equip service of one kind over the shared profile record.
class ProfileImageService {
 public:
  ProfileImageService(ProfileImageType type, std::shared_ptr<::UserProfile> data, std::vector<ProfileImageItem> items,
                      std::function<void()> save);

  // The runtime images of the active rows, bound to this service.
  ProfileImages CreateImages();
  void Init(const ProfileImages& images);
  // The image of the equipped id, else of the fallback id; null when neither exists.
  BaseProfileImage* GetCurrentEquipped() const;
  void Unlock(int id);
  void IterativeUnlock(int level);
  bool IsUnlocked(int id) const;
  bool Select(BaseProfileImage& picked);
  void UpdateCurrentEquipped(int id);
  void RefreshUnlockedState();
  // The first active row of that unlock type, unlocked; false when none.
  bool UnlockFirstOfType(Profile::UnlockType type);
  int FallbackId() const { return type_ == ProfileImageType::Frame ? 2 : 1; }

 private:
  std::vector<int>& Unlocked() const;
  int& Equipped() const;
  BaseProfileImage* Find(int id) const;
  void UnLockFreeTheme();

  ProfileImageType type_;
  std::shared_ptr<::UserProfile> data_;
  std::vector<ProfileImageItem> items_;
  std::function<void()> save_;
  ProfileImages images_;
};

}  // namespace Velmora::Features::Profile

