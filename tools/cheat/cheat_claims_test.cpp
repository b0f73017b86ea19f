// The cheats that pay, killed after every step of their commits like the
// game's claims (game/app/claim_commit_test_support.hpp). A cheat is never
// offered as a claim is: "offered" here reads "not paid yet".
// InfiniteHeart60Min is not here: it writes the lives' record alone, one file
// and so one commit, with no step between to stop.
#include <gtest/gtest.h>

#include <vector>

#include "game/app/claim_commit_test_support.hpp"
#include "tools/cheat/cheat_tool.hpp"

namespace Velmora::App::Testing {
namespace {

constexpr int kAdded = 100000;  // more than a new player holds
constexpr int kLevelSet = 20;

std::vector<ClaimKind> Cheats() {
  return {
      {"AddCoin", 8, [] {}, [](engine::Engine&) { CheatTool::AddCoin(kAdded); },
       [] { return Seen{{Amount(ItemType::Coin)}, Amount(ItemType::Coin) < kAdded}; }},
      {"AddStar", 8, [] {}, [](engine::Engine&) { CheatTool::AddStar(kAdded); },
       [] { return Seen{{Amount(ItemType::Star)}, Amount(ItemType::Star) < kAdded}; }},
      {"SetLevel", 8, [] {}, [](engine::Engine&) { CheatTool::SetLevel(kLevelSet); },
       [] {
         const int level = UserDataManager::Instance()->CurrentLevel();
         return Seen{{level}, level != kLevelSet};
       }},
  };
}

INSTANTIATE_TEST_SUITE_P(EveryCheat, ClaimCommitTest, ::testing::ValuesIn(Cheats()),
                         [](const ::testing::TestParamInfo<ClaimKind>& info) { return info.param.name; });

}  // namespace
}  // namespace Velmora::App::Testing
