#pragma once
// ProfileManager: the owner of the player profile, and the profile the other
// features see (PlayerProfile) while it lives. It keeps the win streak with
// the level run's events (a win counts before the level moves on, the unlocks
// follow the saved move, a lost or replayed level ends the streak), the play
// time with the level run's states, the statistics, and gives a new player a
// name ("User" and four digits) and a join month.
//
// Init loads the record (Init, then its `.dat` file); a record that cannot be
// read is logged by the store, kept aside, and the profile goes on with the
// values it holds. No save happens before that load has run, so a start that
// has not loaded the profile cannot write over the saved one. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "engine/time/date_time.hpp"
#include "game/features/player_profile.hpp"
#include "game/features/premium_pass_tier.hpp"
#include "game/features/profile/profile_image_collection.hpp"
#include "game/features/profile/profile_image_config.hpp"
#include "game/features/profile/profile_services.hpp"
#include "game/features/profile/user_profile.hpp"
#include "kit/core/game_event_dispatcher.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/first_try_statistics.hpp"

namespace ZIDeroRor::Data {
class UserDataManager;
}

namespace Velmora::Features::Profile {

class ProfileManager : public SingletonComponent<ProfileManager>,
                       public ZIDeroRor::Data::IFirstTryStatistics,
                       public PlayerProfile {
 public:
  static constexpr const char* KEY_NOTIFY = "Profile_Notify";

  MulticastEvent<bool> OnNotify;
  MulticastEvent<const std::string&> OnChangeName;
  std::shared_ptr<::UserProfile> userProfile = std::make_shared<::UserProfile>();
  std::shared_ptr<ProfileImageConfig> profileImageConfig;

  // Has the player record's owner keep its first-try statistics here
  // (whichever profile is registered then).
  static void ConnectTo(ZIDeroRor::Data::UserDataManager& users);

  // Writes the record to its `.dat` file, once it has been loaded.
  void Save();

  const std::string& JoinDate() const { return userProfile->JoinDate; }

  void AddStatValue(StatsEnum type, int addValue);
  int GetStatValue(StatsEnum type);
  void SetStatValue(StatsEnum type, int value);
  // "78%" for the win rate, "1h 2m" for the play time, the number otherwise.
  std::string GetStatValueString(StatsEnum type);

  // Streak + 1, raising BestWinStreak when exceeded; does not save.
  void UpdateWinStreak();
  // Streak = 0; saves.
  void ResetWinStreak();
  // The span's whole seconds onto PlayTime; does not save.
  void AddPlayTime(engine::TimeSpan span);
  // PiggyBank + 1; does not save.
  void UpdatePiggyBank();
  // Unlocks what the player's current level and the free rows give; saves.
  void CheckForUnlock();
  // The first premium image of each kind, when the season pass's premium
  // track opens; saves.
  void OnActivatePremium();
  // Unlocks the premium images when the season pass's tier activates.
  void BindDependencies(PremiumPassTier tier);
  // Marks the equipped image of each kind, without feedback.
  void InitialSelect();

  const ProfileImages& Avatars() const { return collection.avatars; }
  const ProfileImages& Backgrounds() const { return collection.backgrounds; }
  const ProfileImages& Frames() const { return collection.frames; }
  IProfileService& AvatarService() { return *avatarService; }
  IProfileService& BackgroundService() { return *backgroundService; }
  IProfileService& FrameService() { return *frameService; }
  // The icon of the image of that id, else of the kind's first image.
  std::string GetAvatarSpriteFromIndex(int id) const override { return IconOf(collection.avatars, id); }
  std::string GetBackgroundSpriteFromIndex(int id) const override { return IconOf(collection.backgrounds, id); }
  std::string GetFrameSpriteFromIndex(int id) const { return IconOf(collection.frames, id); }

  // Images were unlocked since the player last looked (a missing key: true).
  bool GetNotify() const;
  void SetNotify(bool flag);

  int FirstTryWins() override { return GetStatValue(StatsEnum::FirstTryWin); }
  void AddFirstTryWin() override { AddStatValue(StatsEnum::FirstTryWin, 1); }
  // Kept within 0..100, also when first-try wins outnumber the levels (a
  // profile restored from another device's copy).
  void SetWinRate(int rate) override;

  const std::string& UserName() const override { return userProfile->UserName; }
  bool HasChangedName() const override { return userProfile->HasChangedName; }
  void UpdateName(const std::string& name) override;
  void UpdateNamePending(const std::string& name) override;
  void ConfirmName() override;
  void RestoreName(const std::string& name, bool hasChangedName) override;
  std::string UserProfileDataJson() const override;
  bool TryOverwriteData(const std::string& json) override;
  void RefreshData() override;
  ProfileImageIndexData GetProfileImageIndexData() const override;
  ProfileImageIndexData GetCurrentlyEquippedProfileImageIndexData() const { return GetProfileImageIndexData(); }
  ProfileImageIndexData GetRandomProfileImageIndexData() override;
  std::vector<std::string> GetRandomNicknames(int count, int maxNameLength) override;

 protected:
  engine::Task<void> OnInited() override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void BuildImages();
  // The services in their order: avatar, background, frame (null before start-up).
  std::vector<IProfileService*> Services() const;
  static std::string IconOf(const ProfileImages& images, int id);
  void InitName();
  void InitJoinDate();
  void OnChangeGameState(const EventData& eventData);

  engine::DateTime startLevelTime;
  ProfileImageCollection collection;
  std::unique_ptr<AvatarProfileService> avatarService;
  std::unique_ptr<BackgroundProfileService> backgroundService;
  std::unique_ptr<FrameProfileService> frameService;
  bool loaded_ = false;
  // While a name change awaits the server: the name and flag the file keeps.
  struct SavedName {
    std::string name;
    bool hasChangedName = false;
  };
  std::optional<SavedName> savedName_;
};

}  // namespace Velmora::Features::Profile
