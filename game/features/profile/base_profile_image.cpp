/*
 * Turns catalogue rows into runtime images and carries their events. The three Init methods share
 * InitRow, which hooks selection to BroadcastChange; that virtual call picks the kind's message on
 * the listener bus. Unlock reports through the image's own event and then to the profile manager.
 */
#include "game/features/profile/base_profile_image.hpp"

#include "game/features/profile/profile_manager.hpp"
#include "kit/core/listener_manager.hpp"

namespace Velmora::Features::Profile {

// A cross-cast between two sibling interfaces: null when the image does not also implement
// IProfileImageEvent.
IProfileImageEvent* EventsOf(IProfileImage& image) { return dynamic_cast<IProfileImageEvent*>(&image); }

// Without a delegate set this returns false and selects nothing.
bool BaseProfileImage::TrySelect() { return TrySelectProfileImageDelegate && TrySelectProfileImageDelegate(*this); }

void BaseProfileImage::Unlock() {
  // Listeners run before the flag changes, so on a first unlock they still read IsUnlocked as
  // false.
  onUnlocked.Invoke(index);
  isUnlocked = true;
  if (ProfileManager::HasInstance()) ProfileManager::Instance()->SetNotify(true);
}

void BaseProfileImage::InitRow(const ProfileImageItem& item, ProfileImageType kind, int imageIndex, bool unlocked) {
  unlockDescription = item.UnlockDescription;
  icon = item.Icon;
  unlockType = item.UnlockType;
  value = item.Value;
  type = kind;
  index = imageIndex;
  isUnlocked = unlocked;
  // Initialise an image once: a second call would add another listener and broadcast each
  // selection twice.
  onSelected.Add(std::function<void(bool)>([this](bool) { BroadcastChange(); }));
}

void AvatarProfileImage::Init(const AvatarProfileImageItem& item, int imageIndex, bool unlocked) {
  InitRow(item, ProfileImageType::Avatar, imageIndex, unlocked);
  id = item.ID;
}

void BackgroundProfileImage::Init(const BackgroundProfileImageItem& item, int imageIndex, bool unlocked) {
  InitRow(item, ProfileImageType::Background, imageIndex, unlocked);
  id = item.ID;
}

void FrameProfileImage::Init(const FrameProfileImageItem& item, int imageIndex, bool unlocked) {
  InitRow(item, ProfileImageType::Frame, imageIndex, unlocked);
  id = item.ID;
}

void AvatarProfileImage::BroadcastChange() { ListenerManager::Instance().Broadcast(ListenType::ChangeAvatar); }
void BackgroundProfileImage::BroadcastChange() { ListenerManager::Instance().Broadcast(ListenType::ChangeBackground); }
void FrameProfileImage::BroadcastChange() { ListenerManager::Instance().Broadcast(ListenType::ChangeFrame); }

}  // namespace Velmora::Features::Profile
