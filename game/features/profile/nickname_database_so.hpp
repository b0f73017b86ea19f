#pragma once
// NicknameDatabaseSO: the names the leagues and the road race give their
// simulated players, the authored asset of key "NicknameDatabaseSO"
// (Config/NicknameDatabaseSO.json). Load refuses a missing, unreadable or
// empty list with a logged error; the draws of a list that is empty anyway
// log it and give "Player".

#include <optional>
#include <string>
#include <vector>

#include "engine/json/fields.hpp"

namespace Velmora::Features::Profile {

class NicknameDatabaseSO {
 public:
  std::vector<std::string> nicknames;

  static std::optional<NicknameDatabaseSO> Load();

  // Uniform in [0, count).
  int GetRandomID() const;
  std::string GetRandomName() const;
  // Draws again while the name is longer than maxNameLength, at most as many
  // draws as there are names; the last drawn name either way.
  std::string GetRandomName(int maxNameLength) const;

 private:
  bool IsEmpty() const;
};
VELMORA_FIELDS(NicknameDatabaseSO, nicknames)

}  // namespace Velmora::Features::Profile
