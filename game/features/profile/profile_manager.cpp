/*
 * Owns the player record and applies changes to it from level events, game states, the image
 * services and name edits. Awake connects the level events and registers the profile; OnInited
 * then loads the record, builds the images and fills in what a new player lacks. The methods here
 * write the file through Save, which refuses before the load and holds back an unconfirmed name.
 * Some updates, such as the win streak and play time, change the record in memory only and reach
 * the file with a later save.
 */
#include "game/features/profile/profile_manager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/saturating.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/profile/nickname_database_so.hpp"
#include "game/gameplay/level_events.hpp"
#include "kit/core/listener.hpp"
#include "kit/core/string_extensions.hpp"
#include "kit/data/json_extensions.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/data/prefs_extension.hpp"
#include "kit/data/user_data_manager.hpp"

namespace Velmora::Features::Profile {

void ProfileManager::ConnectTo(ZIDeroRor::Data::UserDataManager& users) {
  // Looks the manager up at each call instead of keeping a pointer, so after its destruction the
  // hook yields null.
  users.gameHooks.statistics = []() -> ZIDeroRor::Data::IFirstTryStatistics* {
    return HasInstance() ? Instance() : nullptr;
  };
}

void ProfileManager::Awake() {
  SingletonComponent::Awake();
  using Gameplay::LevelEvents;
  LevelEvents::OnLevelWon.Add(Listener(this, &ProfileManager::UpdateWinStreak));
  LevelEvents::OnWonLevelSaved.Add(Listener(this, &ProfileManager::CheckForUnlock));
  LevelEvents::OnFirstTryEnded.Add(Listener(this, &ProfileManager::ResetWinStreak));
  PlayerProfile::SetCurrent(this);
  PremiumPassTier::OnBindProfile.Add(Listener(this, &ProfileManager::BindDependencies));
}

void ProfileManager::OnDestroy() {
  using Gameplay::LevelEvents;
  LevelEvents::OnLevelWon.Remove(Listener(this, &ProfileManager::UpdateWinStreak));
  LevelEvents::OnWonLevelSaved.Remove(Listener(this, &ProfileManager::CheckForUnlock));
  LevelEvents::OnFirstTryEnded.Remove(Listener(this, &ProfileManager::ResetWinStreak));
  GameEventDispatcher::Unsubscribe(EGameEventName::GameState, Listener(this, &ProfileManager::OnChangeGameState));
  PremiumPassTier::OnBindProfile.Remove(Listener(this, &ProfileManager::BindDependencies));
  OnChangeName.Clear();
  // Another profile may have registered since, so only this one's own registration is cleared.
  if (PlayerProfile::Current() == this) PlayerProfile::SetCurrent(nullptr);
  SingletonComponent::OnDestroy();
}

engine::Task<void> ProfileManager::OnInited() {
  co_await ZIDeroRor::Data::InitAndLoad(userProfile);
  // Set before the steps below, because CheckForUnlock, InitName and InitJoinDate may call Save,
  // which refuses while this is false. BuildImages comes next, since Services is empty until it
  // has run.
  loaded_ = true;
  BuildImages();
  CheckForUnlock();
  InitName();
  InitJoinDate();
  GameEventDispatcher::Subscribe(EGameEventName::GameState, Listener(this, &ProfileManager::OnChangeGameState));
}

void ProfileManager::BuildImages() {
  profileImageConfig = ShippedConfig<ProfileImageConfig>();
  const ProfileImageConfig& config = *profileImageConfig;
  collection = ProfileImageCollection(config.AvatarItems.size(), config.BackgroundItems.size(),
                                      config.FrameProfileImageItems.size());
  // Saves from the services go through the manager, not straight to the record, so a pending name
  // stays out of the file then too.
  auto save = [this] { Save(); };
  avatarService = std::make_unique<AvatarProfileService>(userProfile, config.AvatarItems, save);
  backgroundService = std::make_unique<BackgroundProfileService>(userProfile, config.BackgroundItems, save);
  frameService = std::make_unique<FrameProfileService>(userProfile, config.FrameProfileImageItems, save);
  for (auto& image : avatarService->CreateImages()) collection.Append(ProfileImageType::Avatar, std::move(image));
  for (auto& image : backgroundService->CreateImages()) collection.Append(ProfileImageType::Background, std::move(image));
  for (auto& image : frameService->CreateImages()) collection.Append(ProfileImageType::Frame, std::move(image));
  avatarService->Init(collection.avatars);
  backgroundService->Init(collection.backgrounds);
  frameService->Init(collection.frames);
}

std::vector<IProfileService*> ProfileManager::Services() const {
  if (avatarService == nullptr) return {};
  return {avatarService.get(), backgroundService.get(), frameService.get()};
}

// An id with no runtime image, such as an inactive row's, shows the first image's icon; a kind
// with no images gives an empty string.
std::string ProfileManager::IconOf(const ProfileImages& images, int id) {
  for (const auto& image : images)
    if (image->Index() == id) return image->Icon();
  return images.empty() ? std::string() : images.front()->Icon();
}

// TryOverwriteData goes to the record alone, so this has the services take up its unlocked ids.
// Before BuildImages there are no services and nothing happens.
void ProfileManager::RefreshData() {
  for (IProfileService* service : Services()) service->RefreshUnlockedState();
}

void ProfileManager::InitialSelect() {
  for (IProfileService* service : Services())
    if (IProfileImage* equipped = service->GetCurrentEquipped())
      if (IProfileImageEvent* events = EventsOf(*equipped)) events->OnSelected().Invoke(false);
}

namespace {

// The first active premium row of a kind, through its service; a kind without one is skipped.
template <class TItem>
void UnlockFirstPremium(const std::vector<TItem>& items, IProfileService& service) {
  for (const TItem& item : items)
    if (item.Active && item.UnlockType == UnlockType::MasterPassPremium) {
      service.Unlock(item.Index());
      // Stops even if that row was already unlocked, so a repeated activation does not move on to
      // the second one.
      return;
    }
}

}  // namespace

void ProfileManager::OnActivatePremium() {
  if (avatarService != nullptr) {
    UnlockFirstPremium(profileImageConfig->AvatarItems, *avatarService);
    UnlockFirstPremium(profileImageConfig->BackgroundItems, *backgroundService);
    UnlockFirstPremium(profileImageConfig->FrameProfileImageItems, *frameService);
  }
  Save();
}

void ProfileManager::BindDependencies(PremiumPassTier tier) {
  if (tier.onPremiumPassActivated == nullptr) return;
  // The callback can outlive the manager, as nothing here removes it; the handle is checked so
  // that a late activation does nothing.
  tier.onPremiumPassActivated->Add(std::function<void()>([self = engine::Handle<ProfileManager>(this)] {
    if (ProfileManager* alive = self.get()) alive->OnActivatePremium();
  }));
}

void ProfileManager::InitName() {
  if (!userProfile->UserName.empty()) return;
  // The bounds keep the number at four digits, as in User4821. HasChangedName is left alone, so
  // this name does not count as the player's own change.
  userProfile->UserName = "User" + std::to_string(engine::Random::Range(1000, 9999));
  Save();
}

void ProfileManager::InitJoinDate() {
  if (!userProfile->JoinDate.empty()) return;
  userProfile->JoinDate = engine::DeviceClock::Current()->Now().ToString("MM/yyyy");
  Save();
}

void ProfileManager::Save() {
  if (!loaded_) {
    engine::Log::Warning("[ProfileManager] The profile is not loaded yet; it is not saved.");
    return;
  }
  // While a name waits, the file gets a copy of the record with the last settled name and flag but
  // all other current values. With User1234 settled and Fox pending, a new statistic is saved
  // beside User1234 while UserName() already returns Fox.
  if (!savedName_) {
    userProfile->Save();
    return;
  }
  ::UserProfile saved = *userProfile;
  saved.UserName = savedName_->name;
  saved.HasChangedName = savedName_->hasChangedName;
  saved.Save();
}

void ProfileManager::UpdateNamePending(const std::string& name) {
  // Only the first pending change stores the settled name: going from User1234 to Fox and then to
  // Wolf still keeps User1234 for the file.
  if (!savedName_) savedName_ = SavedName{userProfile->UserName, userProfile->HasChangedName};
  userProfile->UserName = name;
  userProfile->HasChangedName = true;
  OnChangeName.Invoke(name);
}

void ProfileManager::ConfirmName() {
  // Dropped first, or Save would write the old name again.
  savedName_.reset();
  Save();
}

void ProfileManager::UpdateName(const std::string& name) {
  savedName_.reset();
  userProfile->UserName = name;
  userProfile->HasChangedName = true;
  Save();
  OnChangeName.Invoke(name);
}

// Takes the flag from the caller, where UpdateName sets it to true, so undoing a first change can
// also put back that the name was never changed.
void ProfileManager::RestoreName(const std::string& name, bool hasChangedName) {
  savedName_.reset();
  userProfile->UserName = name;
  userProfile->HasChangedName = hasChangedName;
  Save();
  OnChangeName.Invoke(name);
}

std::string ProfileManager::UserProfileDataJson() const { return JsonExtensions::ToJson(*userProfile); }

bool ProfileManager::TryOverwriteData(const std::string& json) { return userProfile->TryOverwriteData(json); }

ProfileImageIndexData ProfileManager::GetProfileImageIndexData() const {
  return {userProfile->AvatarUsedIdx, userProfile->BackgroundUsedIdx, userProfile->FrameUsedIdx};
}

std::vector<std::string> ProfileManager::GetRandomNicknames(int count, int maxNameLength) {
  const std::optional<NicknameDatabaseSO> database = NicknameDatabaseSO::Load();
  const NicknameDatabaseSO empty;
  std::vector<std::string> names;
  // When no database loads, the empty one is asked instead. Nothing here prevents repeated names,
  // and a count of zero or less gives an empty list.
  for (int i = 0; i < count; ++i) names.push_back((database ? *database : empty).GetRandomName(maxNameLength));
  return names;
}

ProfileImageIndexData ProfileManager::GetRandomProfileImageIndexData() {
  // Drawn in this order; a kind without images keeps the default id.
  auto draw = [](const ProfileImages& images, int fallback) {
    if (images.empty()) return fallback;
    // The upper bound has to be exclusive: three images need indexes 0 to 2. Locked images can be
    // drawn too.
    return images[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(images.size())))]->Index();
  };
  ProfileImageIndexData data;
  data.AvatarIdx = draw(collection.avatars, data.AvatarIdx);
  data.BackgroundIdx = draw(collection.backgrounds, data.BackgroundIdx);
  data.FrameIdx = draw(collection.frames, data.FrameIdx);
  return data;
}

void ProfileManager::AddStatValue(StatsEnum type, int addValue) {
  userProfile->AddStatValue(type, addValue);
  Save();
}

int ProfileManager::GetStatValue(StatsEnum type) { return userProfile->GetStatValue(type); }

void ProfileManager::SetStatValue(StatsEnum type, int value) {
  userProfile->SetStatValue(type, value);
  Save();
}

void ProfileManager::SetWinRate(int rate) { SetStatValue(StatsEnum::WinRate, rate); }

std::string ProfileManager::GetStatValueString(StatsEnum type) {
  const int value = GetStatValue(type);
  if (type == StatsEnum::WinRate) return std::to_string(value) + "%";
  if (type == StatsEnum::PlayTime) return StringExtensions::ConvertSecondsToTimeFormat(value);
  return std::to_string(value);
}

void ProfileManager::UpdateWinStreak() {
  // Saturating, so a streak at the int limit stays there instead of overflowing. Going from 5 to 6
  // lifts a best of 5 to 6, while a best of 9 stays.
  const int streak = userProfile->CurrentWinStreak = engine::SaturatingAdd(userProfile->CurrentWinStreak, 1);
  if (userProfile->GetStatValue(StatsEnum::BestWinStreak) < streak)
    userProfile->SetStatValue(StatsEnum::BestWinStreak, streak);
}

void ProfileManager::ResetWinStreak() {
  userProfile->CurrentWinStreak = 0;
  Save();
}

void ProfileManager::AddPlayTime(engine::TimeSpan span) {
  // Drops the fraction, so 61.9 seconds add 61 and a span under one second adds nothing. The cap
  // comes before the cast, since converting a double beyond the int range is undefined.
  const double seconds = std::trunc(span.TotalSeconds());
  if (seconds > 0) userProfile->AddStatValue(StatsEnum::PlayTime, static_cast<int>(std::min(seconds, 2147483647.0)));
}

void ProfileManager::UpdatePiggyBank() { userProfile->AddStatValue(StatsEnum::PiggyBank, 1); }

// The level run's state by its name ("GameStart"), so the profile needs
// nothing of the level run's headers.
void ProfileManager::OnChangeGameState(const EventData& eventData) {
  // Read once, so the comparison, the span and the new start share one instant. Started at second
  // 100, won at 160 and left at 165, a level adds 60 and then 5.
  const engine::DateTime now = engine::DeviceClock::Current()->Now();
  if (eventData.text == "Initial" || eventData.text == "GameStart") {
    startLevelTime = now;
  } else if (eventData.text == "GameLost" || eventData.text == "GameWon") {
    // A level ends more than once (won, then left): each end adds only what
    // the last one did not, so a level adds its start-to-end time once.
    if (startLevelTime < now) AddPlayTime(now - startLevelTime);
    // An end never moves the start back: if the device clock was set back, time already counted is
    // not added again.
    startLevelTime = std::max(startLevelTime, now);
  }
}

void ProfileManager::CheckForUnlock() {
  const int level = ZIDeroRor::Data::UserDataManager::HasInstance()
                        ? ZIDeroRor::Data::UserDataManager::Instance()->CurrentLevel()
                        : 0;
  for (IProfileService* service : Services()) service->IterativeUnlock(level);
  // Saves even when nothing unlocked, which also stores the streak that UpdateWinStreak left in
  // memory.
  Save();
}

bool ProfileManager::GetNotify() const { return PrefsExtension::GetBool(KEY_NOTIFY, true); }

void ProfileManager::SetNotify(bool flag) {
  // Stored before the listeners are told, so GetNotify called inside one returns the new value.
  PrefsExtension::SetBool(KEY_NOTIFY, flag);
  OnNotify.Invoke(flag);
}

}  // namespace Velmora::Features::Profile
