/*
 * Keeps one kind's images by id and moves the equipped mark between them. Init fills the maps;
 * Select then checks the lock, raises the selection events and passes the new id to
 * UpdateCurrentEquipped, which, like GetCurrentEquipped, is left to the subclass.
 */
#include "game/features/profile/base_profile_image_service.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace Velmora::Features::Profile {

void BaseProfileImageService::Init(const ProfileImages& images) {
  profileImages.clear();
  // Of two images with the same index, the later one stays in the map.
  for (const auto& image : images) profileImages[image->Index()] = image;
  MarkAsLock(images, UnlockedIds());
}

void BaseProfileImageService::MarkAsLock(const ProfileImages& images, const std::vector<int>& unlockedIds) {
  // Rebuilt from scratch: images 1, 2 and 3 with ids 1 and 3 give true, false, true. Ids without
  // an image are ignored.
  unlockedItems.clear();
  for (const auto& image : images)
    unlockedItems[image->Index()] = std::find(unlockedIds.begin(), unlockedIds.end(), image->Index()) != unlockedIds.end();
}

IProfileImage* BaseProfileImageService::Find(int id) const {
  const auto found = profileImages.find(id);
  return found == profileImages.end() ? nullptr : found->second.get();
}

bool BaseProfileImageService::TrySwap(IProfileImageEvent& current, IProfileImageEvent& picked) {
  if (&current == &picked) {
    current.OnSelected().Invoke(true);
    return false;
  }
  // The old image gives up its mark first, so listeners do not see two marked at once.
  current.OnDeselected().Invoke();
  picked.OnSelected().Invoke(true);
  return true;
}

bool BaseProfileImageService::Select(IProfileImageEvent& imageEvent) {
  const auto* picked = dynamic_cast<const IProfileImage*>(&imageEvent);
  if (picked == nullptr) return false;
  // The image's own flag decides here, not unlockedItems.
  if (!picked->IsUnlocked()) {
    engine::Log::Warning("[ProfileManager] The image " + std::to_string(picked->Index()) + " is locked; not selected");
    return false;
  }
  IProfileImage* current = GetCurrentEquipped();
  IProfileImageEvent* currentEvents = current != nullptr ? EventsOf(*current) : nullptr;
  if (currentEvents != nullptr) {
    // False means the equipped image was picked again: its selection event has fired, but there is
    // no new id to pass on.
    if (!TrySwap(*currentEvents, imageEvent)) return false;
  } else {
    imageEvent.OnSelected().Invoke(true);
  }
  UpdateCurrentEquipped(picked->Index());
  return true;
}

}  // namespace Velmora::Features::Profile
