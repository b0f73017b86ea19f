#pragma once
// PlayerProfile: what the features that show or send the player's identity
// (the global leaderboard, and the leagues and the road race for their rows)
// use of the profile, without including its folder. The profile's manager
// installs itself as the current profile while it lives.

#include <string>
#include <vector>

#include "engine/tasks/task.hpp"

namespace Velmora::Features {

// The three image ids of one player, real or simulated (catalogue ids).
struct ProfileImageIndexData {
  int AvatarIdx = 1;
  int BackgroundIdx = 1;
  int FrameIdx = 2;
};

class PlayerProfile {
 public:
  virtual ~PlayerProfile() = default;

  virtual const std::string& UserName() const = 0;
  virtual bool HasChangedName() const = 0;
  // The name taken, HasChangedName set, saved; tells the name's listeners.
  virtual void UpdateName(const std::string& name) = 0;
  // The name taken for an upload: shown and sent, while the saved record
  // keeps the name it had until ConfirmName, so a kill before the server's
  // answer keeps the old name.
  virtual void UpdateNamePending(const std::string& name) = 0;
  // The pending name, confirmed by the server, saved.
  virtual void ConfirmName() = 0;
  // Puts back a name and its flag as they were (a change the server refused); saved.
  virtual void RestoreName(const std::string& name, bool hasChangedName) = 0;
  // The record as compact JSON text, as the cloud copy carries it.
  virtual std::string UserProfileDataJson() const = 0;
  // The cloud copy's record over the local one (all or nothing), saved.
  virtual bool TryOverwriteData(const std::string& json) = 0;
  // Unlocks the images the record now lists.
  virtual void RefreshData() = 0;
  virtual ProfileImageIndexData GetProfileImageIndexData() const = 0;
  virtual ProfileImageIndexData GetRandomProfileImageIndexData() = 0;
  // The catalogue's sprite of an avatar or background id (the kind's first
  // for an id it does not hold; empty without a catalogue).
  virtual std::string GetAvatarSpriteFromIndex(int id) const = 0;
  virtual std::string GetBackgroundSpriteFromIndex(int id) const = 0;
  // `count` names of simulated players from the nickname list, each drawn
  // with the length limit (the list loaded once for the lot).
  virtual std::vector<std::string> GetRandomNicknames(int count, int maxNameLength) = 0;

  // The profile of this run; null while no profile manager lives.
  static PlayerProfile* Current() { return current_; }
  static void SetCurrent(PlayerProfile* profile) { current_ = profile; }

 private:
  static inline PlayerProfile* current_ = nullptr;
};

// The server side of a nickname change, as the profile's name field reaches
// it: the leaderboard manager installs itself while it lives.
class NicknameService {
 public:
  virtual ~NicknameService() = default;
  // Stores and sends the name; false (the old name kept) when refused.
  virtual engine::Task<bool> UpdateUserNameData(std::string userName) = 0;
  virtual engine::Task<bool> SavePlayerScoreToLeaderBoard() = 0;

  static NicknameService* Current() { return current_; }
  static void SetCurrent(NicknameService* service) { current_ = service; }

 private:
  static inline NicknameService* current_ = nullptr;
};

}  // namespace Velmora::Features
