#pragma once
// BaseProfileImage: one runtime image of an active catalogue row, and the
// three kinds. A kind's Init copies its row; from then on every selection of
// the image, whatever its flag, raises the kind's change event on the bus
// (ChangeAvatar, ChangeBackground, ChangeFrame). Unlocking tells OnUnlocked
// (the kind's service records the id there), marks the image unlocked and
// sets the profile's notify flag. Main thread only.

#include "game/features/profile/i_profile_image.hpp"
#include "game/features/profile/profile_image_config.hpp"

namespace Velmora::Features::Profile {

class BaseProfileImage : public IProfileImage, public IProfileImageEvent {
 public:
  TrySelectProfileImage TrySelectProfileImageDelegate;

  int Index() const override { return index; }
  bool IsUnlocked() const override { return isUnlocked; }
  const std::string& UnlockDescription() const override { return unlockDescription; }
  const std::string& Icon() const override { return icon; }
  ProfileImageType Type() const override { return type; }
  Profile::UnlockType UnlockType() const override { return unlockType; }
  int Value() const override { return value; }
  MulticastEvent<int>& OnUnlocked() override { return onUnlocked; }
  MulticastEvent<bool>& OnSelected() override { return onSelected; }
  MulticastEvent<>& OnDeselected() override { return onDeselected; }
  bool TrySelect() override;
  void Unlock() override;
  virtual void BroadcastChange() = 0;

 protected:
  // The row's part of a kind's Init.
  void InitRow(const ProfileImageItem& item, ProfileImageType kind, int imageIndex, bool unlocked);

 private:
  MulticastEvent<bool> onSelected;
  MulticastEvent<> onDeselected;
  MulticastEvent<int> onUnlocked;
  int index = 0;
  bool isUnlocked = false;
  std::string unlockDescription;
  std::string icon;
  ProfileImageType type = ProfileImageType::None;
  Profile::UnlockType unlockType = Profile::UnlockType::Level;
  int value = 0;
};

class AvatarProfileImage final : public BaseProfileImage {
 public:
  AvatarProfileImageID id{};
  void Init(const AvatarProfileImageItem& item, int imageIndex, bool unlocked);
  void Unlock() override { BaseProfileImage::Unlock(); }
  void BroadcastChange() override;
};

class BackgroundProfileImage final : public BaseProfileImage {
 public:
  BackgroundProfileImageID id{};
  void Init(const BackgroundProfileImageItem& item, int imageIndex, bool unlocked);
  void Unlock() override { BaseProfileImage::Unlock(); }
  void BroadcastChange() override;
};

class FrameProfileImage final : public BaseProfileImage {
 public:
  FrameProfileImageID id{};
  void Init(const FrameProfileImageItem& item, int imageIndex, bool unlocked);
  void Unlock() override { BaseProfileImage::Unlock(); }
  void BroadcastChange() override;
};

}  // namespace Velmora::Features::Profile
