#pragma once
// BaseProfileImageService: what the three kinds' services share: the map of
// the unlocked state it has applied, the runtime images by id, and the pick
// (TrySwap: the equipped image gives its mark to the picked one; picking the
// equipped one again tells again and changes nothing). A locked image is
// never selected. The record belongs to the profile manager.

#include <map>
#include <memory>

#include "game/features/profile/i_profile_service.hpp"

class UserProfile;

namespace Velmora::Features::Profile {

class BaseProfileImageService : public IProfileService {
 public:
  void Init(const ProfileImages& images) override;
  bool Select(IProfileImageEvent& imageEvent) override;
  void MarkAsLock(const ProfileImages& images, const std::vector<int>& unlockedIds) override;
  // True when the picked image is a new one: the current one was deselected.
  static bool TrySwap(IProfileImageEvent& current, IProfileImageEvent& picked);

 protected:
  explicit BaseProfileImageService(std::shared_ptr<::UserProfile> record) : data(std::move(record)) {}
  virtual void UnLockFreeTheme() = 0;
  // The unlocked ids the record holds for the kind.
  virtual const std::vector<int>& UnlockedIds() const = 0;
  IProfileImage* Find(int id) const;

  std::shared_ptr<::UserProfile> data;
  std::map<int, bool> unlockedItems;
  std::map<int, std::shared_ptr<IProfileImage>> profileImages;
};

}  // namespace Velmora::Features::Profile
