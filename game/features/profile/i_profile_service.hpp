#pragma once
// IProfileService: the unlock and equip service of one image kind, over the
// profile record's unlocked ids and equipped id of that kind. The picker
// reaches it only through an image's TrySelect and Unlock.

#include <vector>

#include "game/features/profile/i_profile_image.hpp"

namespace Velmora::Features::Profile {

class IProfileService {
 public:
  virtual ~IProfileService() = default;
  virtual void Init(const ProfileImages& images) = 0;
  // The image of the equipped id, else of the kind's fallback id; null when neither exists.
  virtual IProfileImage* GetCurrentEquipped() const = 0;
  // Records the id and unlocks its image; never saves.
  virtual void Unlock(int id) = 0;
  // The level rows up to `level`, then the free rows.
  virtual void IterativeUnlock(int level) = 0;
  virtual bool IsUnlocked(int id) const = 0;
  virtual bool Select(IProfileImageEvent& imageEvent) = 0;
  // Writes the equipped id and saves.
  virtual void UpdateCurrentEquipped(int id) = 0;
  virtual void MarkAsLock(const ProfileImages& images, const std::vector<int>& unlockedIds) = 0;
  // Unlocks the images whose ids the record has gained (an overwrite from the server).
  virtual void RefreshUnlockedState() = 0;
};

}  // namespace Velmora::Features::Profile
