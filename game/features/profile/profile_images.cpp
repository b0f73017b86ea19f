/*
 * Turns one kind's catalogue rows into runtime images and keeps the profile record in step with
 * what the player unlocks and picks. Each image calls back into its service: TrySelect ends in
 * Select, and OnUnlocked ends in the service's Unlock. Unlocked ids and the equipped id live in
 * the shared record, while each image holds its own unlocked flag. Init has to follow
 * CreateImages, because lookups read only the list Init stores. The service must outlive any use
 * of its images, whose callbacks hold a plain pointer to it.
 */
#include "game/features/profile/profile_images.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "game/features/profile/profile_manager.hpp"
#include "game/features/profile/user_profile.hpp"
#include "kit/core/listener_manager.hpp"

namespace Velmora::Features::Profile {

// Rewrites the text of inactive rows too. A Level row of 12 reads "Level 12", a Coins row of 100
// reads "100", and a Level row of 0 or 1 falls through to "Unlock".
void ProfileImageConfig::CreateDescription() {
  for (auto* items : {&AvatarItems, &BackgroundItems, &FrameProfileImageItems})
    for (ProfileImageItem& item : *items) {
      if (item.UnlockType == UnlockType::Level && item.Value > 1)
        item.UnlockDescription = "Level " + std::to_string(item.Value);
      else if (item.UnlockType == UnlockType::Coins)
        item.UnlockDescription = std::to_string(item.Value);
      else
        item.UnlockDescription = "Unlock";
    }
}

// The listener captures this, so a copied image would still announce through the old object; share
// images by pointer.
BaseProfileImage::BaseProfileImage(const ProfileImageItem& item, ProfileImageType type, bool isUnlocked)
    : index_(item.ID),
      isUnlocked_(isUnlocked),
      unlockDescription_(item.UnlockDescription),
      icon_(item.Icon),
      type_(type),
      unlockType_(item.UnlockType),
      value_(item.Value) {
  // Every selection, whatever its flag, tells the kind's listeners.
  OnSelected.Add(std::function<void(bool)>([this](bool) { BroadcastChange(); }));
}

void BaseProfileImage::Unlock() {
  OnUnlocked.Invoke(index_);
  isUnlocked_ = true;
  if (ProfileManager::HasInstance()) ProfileManager::Instance()->SetNotify(true);
}

void BaseProfileImage::BroadcastChange() const {
  ListenType key = ListenType::ChangeAvatar;
  if (type_ == ProfileImageType::Background) key = ListenType::ChangeBackground;
  if (type_ == ProfileImageType::Frame) key = ListenType::ChangeFrame;
  ListenerManager::Instance().Broadcast(key);
}

ProfileImageService::ProfileImageService(ProfileImageType type, std::shared_ptr<::UserProfile> data,
                                         std::vector<ProfileImageItem> items, std::function<void()> save)
    : type_(type), data_(std::move(data)), items_(std::move(items)), save_(std::move(save)) {}

// Returns the record's own list, so a push_back on it changes what the next save writes. A kind
// other than Background or Frame uses the avatars' list.
std::vector<int>& ProfileImageService::Unlocked() const {
  if (type_ == ProfileImageType::Background) return data_->BackgroundsUnlocked;
  if (type_ == ProfileImageType::Frame) return data_->FramesUnlocked;
  return data_->AvatarsUnlocked;
}

int& ProfileImageService::Equipped() const {
  if (type_ == ProfileImageType::Background) return data_->BackgroundUsedIdx;
  if (type_ == ProfileImageType::Frame) return data_->FrameUsedIdx;
  return data_->AvatarUsedIdx;
}

// Run it before Init: the duplicate check also searches the images already stored, so a later call
// would refuse their ids as repeats.
ProfileImages ProfileImageService::CreateImages() {
  ProfileImages images;
  for (const ProfileImageItem& item : items_) {
    if (!item.Active) continue;
    if (Find(item.ID) != nullptr || std::any_of(images.begin(), images.end(), [&](auto& i) { return i->Index() == item.ID; })) {
      engine::Log::Error("[ProfileManager] The image id " + std::to_string(item.ID) + " is listed twice; the first stays");
      continue;
    }
    // The flag comes from the record, so an image unlocked in an earlier session starts unlocked
    // without raising the notify flag.
    auto image = std::make_shared<BaseProfileImage>(item, type_, IsUnlocked(item.ID));
    image->TrySelectProfileImageDelegate = [this](BaseProfileImage& picked) { return Select(picked); };
    image->OnUnlocked.Add(std::function<void(int)>([this](int id) { Unlock(id); }));
    images.push_back(std::move(image));
  }
  if (images.empty())
    engine::Log::Error("[ProfileManager] No active image of kind " + std::to_string(static_cast<int>(type_)) +
                       "; the profile shows none of that kind");
  return images;
}

void ProfileImageService::Init(const ProfileImages& images) { images_ = images; }

BaseProfileImage* ProfileImageService::Find(int id) const {
  for (const auto& image : images_)
    if (image->Index() == id) return image.get();
  return nullptr;
}

BaseProfileImage* ProfileImageService::GetCurrentEquipped() const {
  if (BaseProfileImage* equipped = Find(Equipped())) return equipped;
  return Find(FallbackId());
}

bool ProfileImageService::IsUnlocked(int id) const {
  const std::vector<int>& unlocked = Unlocked();
  return std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end();
}

// The id enters the record before image->Unlock(), because that call fires OnUnlocked and comes
// back here; the second entry finds the id and returns, which ends the recursion. Unlocking an
// image directly takes the same path and still stores its id once. Saving is left to the caller.
void ProfileImageService::Unlock(int id) {
  BaseProfileImage* image = Find(id);
  if (image == nullptr || IsUnlocked(id)) return;
  Unlocked().push_back(id);
  image->Unlock();
}

// The bound is inclusive: at level 12 a row of 12 unlocks and one of 13 waits. A negative value
// keeps a Level row locked at any level.
void ProfileImageService::IterativeUnlock(int level) {
  for (const ProfileImageItem& item : items_)
    if (item.Active && item.UnlockType == UnlockType::Level && item.Value >= 0 && item.Value <= level) Unlock(item.ID);
  UnLockFreeTheme();
}

void ProfileImageService::UnLockFreeTheme() {
  for (const ProfileImageItem& item : items_)
    if (item.Active && item.UnlockType == UnlockType::Free) Unlock(item.ID);
}

bool ProfileImageService::UnlockFirstOfType(Profile::UnlockType type) {
  for (const ProfileImageItem& item : items_)
    if (item.Active && item.UnlockType == type) {
      Unlock(item.ID);
      return true;
    }
  return false;
}

bool ProfileImageService::Select(BaseProfileImage& picked) {
  if (!picked.IsUnlocked()) {
    engine::Log::Warning("[ProfileManager] The image " + std::to_string(picked.Index()) + " is locked; not selected");
    return false;
  }
  BaseProfileImage* current = GetCurrentEquipped();
  if (current == &picked) {
    current->OnSelected.Invoke(true);
    return false;
  }
  if (current != nullptr) current->OnDeselected.Invoke();
  picked.OnSelected.Invoke(true);
  UpdateCurrentEquipped(picked.Index());
  return true;
}

void ProfileImageService::UpdateCurrentEquipped(int id) {
  Equipped() = id;
  if (save_) save_();
}

void ProfileImageService::RefreshUnlockedState() {
  // Walks a copy, since listeners of the unlock could change the record's list. These ids are
  // already stored, so the service's Unlock returns at once.
  for (int id : std::vector<int>(Unlocked()))
    if (BaseProfileImage* image = Find(id); image != nullptr && !image->IsUnlocked()) image->Unlock();
}

}  // namespace Velmora::Features::Profile
