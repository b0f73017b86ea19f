#pragma once
// The profile images' catalogue (Config/Profile/ProfileImageConfig): one list
// of rows per kind, in the order of the runtime images and the picker. A row
// names its image by the kind's id and says how it unlocks; an inactive row
// has no runtime image and never unlocks. Within a list the ids are distinct.

#include <string>
#include <vector>

#include "engine/json/fields.hpp"
#include "game/features/profile/profile_image_ids.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::Profile {

struct ProfileImageItem {
  std::string Icon;
  bool Active = true;
  int Value = 0;  // the level for Level, the price for Coins
  std::string UnlockDescription;
  Profile::UnlockType UnlockType = Profile::UnlockType::Level;
};

template <class TId>
struct TypedProfileImageItem : ProfileImageItem {
  using IdType = TId;
  TId ID{};

  int Index() const { return static_cast<int>(ID); }
  // The asset writes the id first.
  VELMORA_FIELDS_FRIEND(TypedProfileImageItem, ID, Icon, Active, Value, UnlockDescription, UnlockType)
};

using AvatarProfileImageItem = TypedProfileImageItem<AvatarProfileImageID>;
using BackgroundProfileImageItem = TypedProfileImageItem<BackgroundProfileImageID>;
using FrameProfileImageItem = TypedProfileImageItem<FrameProfileImageID>;

class ProfileImageConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<ProfileImageConfig> {
 public:
  static constexpr std::string_view kResourcePath = "Config/Profile/ProfileImageConfig";
  std::vector<AvatarProfileImageItem> AvatarItems;
  std::vector<BackgroundProfileImageItem> BackgroundItems;
  std::vector<FrameProfileImageItem> FrameProfileImageItems;

  // "Level N" above level 1, the price for coins, "Unlock" otherwise.
  void CreateDescription();
};
VELMORA_FIELDS(ProfileImageConfig, AvatarItems, BackgroundItems, FrameProfileImageItems)

}  // namespace Velmora::Features::Profile
