/*
 * Loads the list of nicknames and draws random ones from it. Both name draws test for an empty
 * list first, because GetRandomID has no such guard and its result is used directly as an index.
 */
#include "game/features/profile/nickname_database_so.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/io/config_resource.hpp"
#include "kit/data/const.hpp"

namespace Velmora::Features::Profile {

namespace {
constexpr const char* kFallbackName = "Player";
}

std::optional<NicknameDatabaseSO> NicknameDatabaseSO::Load() {
  using ZIDeroRor::Data::CONST;
  auto database = engine::LoadConfigResource<NicknameDatabaseSO>("Config/" + CONST::NICKNAME_DATABASE_SO_KEY,
                                                                  CONST::NICKNAME_DATABASE_SO_KEY);
  if (database && database->nicknames.empty()) {
    engine::Log::Error("[NicknameDatabaseSO] The nickname list is empty");
    return std::nullopt;
  }
  return database;
}

bool NicknameDatabaseSO::IsEmpty() const {
  if (!nicknames.empty()) return false;
  engine::Log::Error("[NicknameDatabaseSO] No nickname to draw from");
  return true;
}

int NicknameDatabaseSO::GetRandomID() const { return engine::Random::Range(0, static_cast<int>(nicknames.size())); }

std::string NicknameDatabaseSO::GetRandomName() const {
  if (IsEmpty()) return kFallbackName;
  return nicknames[static_cast<std::size_t>(GetRandomID())];
}

// Draws are independent, so a name can repeat and a fitting one can be missed: with 3 names there
// are at most 3 draws, and the third is returned even if too long.
std::string NicknameDatabaseSO::GetRandomName(int maxNameLength) const {
  if (IsEmpty()) return kFallbackName;
  std::string name = GetRandomName();
  // The size is compared as signed, so a negative limit is not turned into a huge one.
  for (std::size_t draws = 1; static_cast<long long>(name.size()) > maxNameLength && draws < nicknames.size(); ++draws)
    name = GetRandomName();
  return name;
}

}  // namespace Velmora::Features::Profile
