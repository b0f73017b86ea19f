#pragma once
// A claim is one commit: for each kind of claim, the app is "killed" after
// every step of the writer's commits (each temp written, the journal written,
// each rename), then started again on what is on disk. Every start finds the
// claim paid once (and no longer offered) or not paid at all (and still
// offered), never paid without its record moving on, nor the other way round.
// A test program instantiates ClaimCommitTest with its table of ClaimKind.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/io/data_folder.hpp"
#include "engine/io/prefs.hpp"
#include "engine/time/device_clock.hpp"
#include "game/app/boot_test_support.hpp"
#include "kit/data/user_data_manager.hpp"

namespace Velmora::App::Testing {

using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;

// What a start sees of a claim: the player's amounts it pays or spends, and
// whether the feature still offers it.
struct Seen {
  std::vector<int> amounts;
  bool offered = false;
  bool operator==(const Seen&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Seen& seen) {
  out << "{amounts";
  for (int amount : seen.amounts) out << ' ' << amount;
  return out << (seen.offered ? ", offered}" : ", not offered}");
}

inline int Amount(ItemType type) { return UserDataManager::Instance()->GetAmountItem(type); }
// Every amount the player holds, for a claim whose prize is drawn.
inline std::vector<int> Held() {
  std::vector<int> amounts;
  for (const ZIDeroRor::Data::Item& item : UserDataManager::Instance()->GetItems()) amounts.push_back(item.Amount);
  return amounts;
}

struct ClaimKind {
  std::string name;
  int level;                       // the player's level: the feature is unlocked there
  std::function<void()> prepare;   // makes the claim offered, in a session
  std::function<void(engine::Engine&)> claim;
  std::function<Seen()> see;
  // Before the claim, not watched: the way to where the claim is made.
  std::function<void(engine::Engine&)> approach = [](engine::Engine&) {};
};

// The device clock of every start; a claim's preparation may move it on.
inline std::shared_ptr<engine::ManualClock> Clock() {
  static const auto clock = std::make_shared<engine::ManualClock>();
  return clock;
}

class ClaimCommitTest : public AppSessionFixture, public ::testing::WithParamInterface<ClaimKind> {
 protected:
  std::shared_ptr<engine::ManualClock> clock = Clock();
  engine::BackgroundWriter& writer = engine::BackgroundWriter::Shared();
  std::filesystem::path saved = dataFolder.path().string() + "-before";

  ClaimCommitTest() {
    clock->SetLocalNow(engine::DateTime(2026, 12, 28, 10, 0, 0));
    engine::DeviceClock::SetCurrent(clock);
  }
  ~ClaimCommitTest() override {
    EndSession();
    writer.ClearStop();
    engine::DeviceClock::SetCurrent(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(saved, ec);
  }

  // A start on what the disk holds, as after a kill: the folder opened again.
  // Its opening may wait on a popup of the claim (a week's result).
  void Start() {
    engine::DataFolder::SetPath(dataFolder.path());
    engine::Prefs::Reload();
    StartSession();
    engine->RunUntil([&] { return boot->IsOpenAppDone(); }, 30);
    engine->RunFor(0.5);
  }
  void Kill() {
    EndSession();
    writer.Drain();  // what the ending engine asked to write goes too
  }
  void Keep() { std::filesystem::copy(dataFolder.path(), saved, std::filesystem::copy_options::recursive); }
  void PutBack() {
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path())) std::filesystem::remove_all(entry);
    std::filesystem::copy(saved, dataFolder.path(), std::filesystem::copy_options::recursive);
  }
};

TEST_P(ClaimCommitTest, AKillAfterAnyStepOfItsCommitsPaysItOnceOrLeavesItUnpaidAndOffered) {
  const ClaimKind& kind = GetParam();
  Start();
  UserDataManager::Instance()->SetCurrentLevel(kind.level);
  UserDataManager::Instance()->Save();
  Kill();
  Start();  // the feature starts at its level
  kind.prepare();
  Kill();
  Keep();
  Start();
  const Seen before = kind.see();
  ASSERT_TRUE(before.offered) << kind.name << " is not offered to claim";
  Kill();

  std::vector<Seen> afterKills;
  std::optional<Seen> claimed;
  for (std::size_t step = 0; step < 64 && !claimed; ++step) {
    PutBack();
    Start();
    kind.approach(*engine);
    writer.StopAfterBatchStep(step);
    kind.claim(*engine);
    writer.Drain();
    const bool killed = writer.Stopped();
    Kill();
    writer.ClearStop();
    Start();
    (killed ? afterKills.emplace_back(kind.see()) : claimed.emplace(kind.see()));
    Kill();
  }
  ASSERT_TRUE(claimed.has_value()) << "the claim never finished its commits";
  ASSERT_FALSE(claimed->offered) << "a finished claim is not offered again";
  ASSERT_NE(claimed->amounts, before.amounts) << "a finished claim pays or spends";
  ASSERT_FALSE(afterKills.empty()) << "no commit of several records to stop: a claim of one record is one write";
  for (std::size_t step = 0; step < afterKills.size(); ++step)
    EXPECT_TRUE(afterKills[step] == before || afterKills[step] == *claimed)
        << "killed after step " << step << ": " << afterKills[step] << ", before " << before << ", claimed "
        << *claimed;
}

}  // namespace Velmora::App::Testing
