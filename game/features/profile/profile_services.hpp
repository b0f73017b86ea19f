/*
 * Turns catalogue rows into the images a player can pick and keeps the player's record in step
 * with them. Level and free unlocks pass through Unlock, which writes the record, then the
 * unlockedItems flag, and then tells the image. When an image reports an unlock itself, the report
 * arrives at Unlock too, which ignores an id the record already has. RefreshUnlockedState goes the
 * other way and brings images up to date with ids that are already in the record.
 */
#pragma once
// The services of the three kinds. ProfileImageServiceOf holds what differs
// only in data: the kind's catalogue rows, its runtime image class, and the
// record's unlocked list and equipped field; each service names those and
// its fallback id (avatar 1, background 1, frame 2), which is equipped when
// the record's id has no runtime image.

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "engine/core/log.hpp"
#include "game/features/profile/base_profile_image.hpp"
#include "game/features/profile/base_profile_image_service.hpp"
#include "game/features/profile/user_profile.hpp"

namespace Velmora::Features::Profile {

// The record's unlocked list and equipped field of a kind.
using UnlockedIdsField = std::vector<int>(::UserProfile::*);
using EquippedIdField = int(::UserProfile::*);

// The images made by CreateImages call back into this object, so it has to stay in place for as
// long as they can be picked or unlocked.
template <class TItem, class TImage, ProfileImageType Kind>
class ProfileImageServiceOf : public BaseProfileImageService {
 public:
  // The runtime images of the active rows, bound to this service: a pick asks
  // its Select, an unlock reaches its Unlock. A repeated id keeps its first row.
  ProfileImages CreateImages() {
    ProfileImages images;
    std::set<int> seen;
    for (const TItem& item : items) {
      // Inactive rows are passed over before their id is noted, so they never block an active one:
      // of three rows with id 5, the first inactive and the others active, the second is kept.
      if (!item.Active) continue;
      if (!seen.insert(item.Index()).second) {
        engine::Log::Error("[ProfileManager] The image id " + std::to_string(item.Index()) +
                           " is listed twice; the first stays");
        continue;
      }
      auto image = std::make_shared<TImage>();
      image->TrySelectProfileImageDelegate = [this](IProfileImageEvent& picked) { return Select(picked); };
      image->OnUnlocked().Add(std::function<void(int)>([this](int id) { Unlock(id); }));
      image->Init(item, item.Index(), IsUnlocked(item.Index()));
      images.push_back(std::move(image));
    }
    if (images.empty())
      engine::Log::Error("[ProfileManager] No active image of kind " + std::to_string(static_cast<int>(Kind)) +
                         "; the profile shows none of that kind");
    return images;
  }

  IProfileImage* GetCurrentEquipped() const override {
    if (IProfileImage* equipped = Find(data.get()->*equippedField)) return equipped;
    // This is null when the fallback has no image either, for instance when the kind has no active
    // row.
    return Find(fallbackId);
  }

  bool IsUnlocked(int id) const override {
    const std::vector<int>& unlocked = UnlockedIds();
    return std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end();
  }

  void Unlock(int id) override {
    IProfileImage* image = Find(id);
    if (image == nullptr || IsUnlocked(id)) return;
    (data.get()->*unlockedField).push_back(id);
    // The record and the flag are written before the image is told, so a listener that asks or
    // unlocks again finds the id already there.
    unlockedItems[id] = true;
    image->Unlock();
  }

  // Each call catches up on all levels so far, not just the latest: at level 5, rows of value 1
  // and 5 open and one of 10 stays shut. A negative value never opens by level.
  void IterativeUnlock(int level) override {
    for (const TItem& item : items)
      if (item.Active && item.UnlockType == UnlockType::Level && item.Value >= 0 && item.Value <= level &&
          !unlockedItems[item.Index()])
        Unlock(item.Index());
    UnLockFreeTheme();
  }

  void UpdateCurrentEquipped(int id) override {
    data.get()->*equippedField = id;
    if (save) save();
  }

  void RefreshUnlockedState() override {
    // A copy is walked, since telling an image may run listeners that add to the record's list,
    // which would invalidate the loop's iterators. An id with no image gets no flag, so a later
    // call tries it again.
    for (int id : std::vector<int>(UnlockedIds())) {
      IProfileImage* image = Find(id);
      if (image == nullptr || unlockedItems[id]) continue;
      unlockedItems[id] = true;
      image->Unlock();
    }
  }

 protected:
  ProfileImageServiceOf(std::shared_ptr<::UserProfile> record, std::vector<TItem> rows, std::function<void()> saveRecord,
                        UnlockedIdsField unlocked, EquippedIdField equipped, int fallback)
      : BaseProfileImageService(std::move(record)),
        items(std::move(rows)),
        save(std::move(saveRecord)),
        unlockedField(unlocked),
        equippedField(equipped),
        fallbackId(fallback) {}

  void UnLockFreeTheme() override {
    for (const TItem& item : items)
      if (item.Active && item.UnlockType == UnlockType::Free && !unlockedItems[item.Index()]) Unlock(item.Index());
  }

  const std::vector<int>& UnlockedIds() const override { return data.get()->*unlockedField; }

  // Inactive rows stay in here, so each loop over them checks Active.
  std::vector<TItem> items;
  // May be empty; UpdateCurrentEquipped then changes only the record in memory.
  std::function<void()> save;

 private:
  UnlockedIdsField unlockedField;
  EquippedIdField equippedField;
  // Has to be the id of an active row, or GetCurrentEquipped has nothing to fall back on.
  int fallbackId;
};

class AvatarProfileService final
    : public ProfileImageServiceOf<AvatarProfileImageItem, AvatarProfileImage, ProfileImageType::Avatar> {
 public:
  AvatarProfileService(std::shared_ptr<::UserProfile> record, std::vector<AvatarProfileImageItem> avatarItems,
                       std::function<void()> saveRecord)
      : ProfileImageServiceOf(std::move(record), std::move(avatarItems), std::move(saveRecord),
                              &::UserProfile::AvatarsUnlocked, &::UserProfile::AvatarUsedIdx, 1) {}
};

class BackgroundProfileService final
    : public ProfileImageServiceOf<BackgroundProfileImageItem, BackgroundProfileImage, ProfileImageType::Background> {
 public:
  BackgroundProfileService(std::shared_ptr<::UserProfile> record, std::vector<BackgroundProfileImageItem> bgItems,
                           std::function<void()> saveRecord)
      : ProfileImageServiceOf(std::move(record), std::move(bgItems), std::move(saveRecord),
                              &::UserProfile::BackgroundsUnlocked, &::UserProfile::BackgroundUsedIdx, 1) {}
};

class FrameProfileService final
    : public ProfileImageServiceOf<FrameProfileImageItem, FrameProfileImage, ProfileImageType::Frame> {
 public:
  FrameProfileService(std::shared_ptr<::UserProfile> record, std::vector<FrameProfileImageItem> frameItems,
                      std::function<void()> saveRecord)
      : ProfileImageServiceOf(std::move(record), std::move(frameItems), std::move(saveRecord),
                              &::UserProfile::FramesUnlocked, &::UserProfile::FrameUsedIdx, 2) {}
};

}  // namespace Velmora::Features::Profile
