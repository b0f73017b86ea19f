/*
 * Writes the unlock text of each catalogue row from its unlock type and value, replacing the text
 * it had.
 */
#include "game/features/profile/profile_image_config.hpp"

namespace Velmora::Features::Profile {

namespace {

void Describe(ProfileImageItem& item) {
  // Level 5 gives "Level 5", but level 1 falls through to "Unlock"; a price of 300 coins gives
  // "300".
  if (item.UnlockType == UnlockType::Level && item.Value > 1)
    item.UnlockDescription = "Level " + std::to_string(item.Value);
  else if (item.UnlockType == UnlockType::Coins)
    item.UnlockDescription = std::to_string(item.Value);
  else
    item.UnlockDescription = "Unlock";
}

}  // namespace

void ProfileImageConfig::CreateDescription() {
  for (ProfileImageItem& item : AvatarItems) Describe(item);
  for (ProfileImageItem& item : BackgroundItems) Describe(item);
  for (ProfileImageItem& item : FrameProfileImageItems) Describe(item);
}

}  // namespace Velmora::Features::Profile
