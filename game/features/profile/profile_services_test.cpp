/*
 * Drives the frame service on a hand-built list of rows and checks what it writes to the shared
 * player record. Build makes the service, creates its images and passes them to Init, so a test
 * presets the record first when the stored state matters. Two counters watch the side effects:
 * saves counts calls of the save callback, changes counts ChangeFrame events on the global
 * listener bus.
 */
#include "game/features/profile/profile_services.hpp"

#include <gtest/gtest.h>

#include "game/features/profile/user_profile.hpp"
#include "kit/core/listener_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::Features::Profile {
namespace {

FrameProfileImageItem Row(int id, UnlockType type, int value = 0, bool active = true) {
  FrameProfileImageItem row;
  row.ID = static_cast<FrameProfileImageID>(id);
  row.Icon = "icon_" + std::to_string(id);
  row.Active = active;
  row.Value = value;
  row.UnlockType = type;
  return row;
}

// The position counts from zero in the created images, so with ids 1, 2, 3 position 2 is the frame
// with id 3.
bool Select(const ProfileImages& images, std::size_t at) { return EventsOf(*images[at])->TrySelect(); }

class ProfileServiceTest : public EngineFixture {
 protected:
  // Shared with the service, so a test can read what was written or swap in other stored values
  // while the service runs.
  std::shared_ptr<::UserProfile> record = std::make_shared<::UserProfile>();
  int saves = 0;
  std::unique_ptr<FrameProfileService> frames;
  ProfileImages images;
  int changes = 0;
  void Build(std::vector<FrameProfileImageItem> rows) {
    frames = std::make_unique<FrameProfileService>(record, std::move(rows), [this] { ++saves; });
    images = frames->CreateImages();
    frames->Init(images);
  }
  void SetUp() override {
    ListenerManager::Instance().Register(ListenType::ChangeFrame, Listener(this, &ProfileServiceTest::Changed));
  }
  // The bus outlives each test, so the fixture has to leave it before it is destroyed. The
  // listener built here names the same object and method as the one registered.
  void TearDown() override {
    ListenerManager::Instance().Unregister(ListenType::ChangeFrame, Listener(this, &ProfileServiceTest::Changed));
  }
  void Changed() { ++changes; }
};

TEST_F(ProfileServiceTest, LevelAndFreeRowsUnlockByTheAdvancedLevelAndInactiveOrNegativeOnesNever) {
  Build({Row(1, UnlockType::Level, 0), Row(2, UnlockType::Free), Row(3, UnlockType::Level, -1),
         Row(4, UnlockType::Level, 12), Row(5, UnlockType::Free, 0, false), Row(6, UnlockType::Coins, 100)});
  // Level 1 reaches the Level row with value 0 and the Free row. The row that asks for 12 has to
  // wait, and the coin row is not a matter of level.
  frames->IterativeUnlock(1);
  EXPECT_EQ(record->FramesUnlocked, (std::vector<int>{1, 2}));
  frames->IterativeUnlock(12);  // the win of level 11 passes the advanced level
  EXPECT_EQ(record->FramesUnlocked, (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(images.size(), 5u) << "no runtime image of an inactive row";
  EXPECT_EQ(saves, 0) << "unlocking never saves on its own";
}

TEST_F(ProfileServiceTest, SelectingALockedImageIsRefusedAndTheEquippedOneAgainSavesNothing) {
  Build({Row(1, UnlockType::Free), Row(2, UnlockType::Free), Row(3, UnlockType::Coins, 100)});
  frames->IterativeUnlock(1);
  ASSERT_EQ(frames->GetCurrentEquipped()->Index(), 2) << "a new record wears frame 2";
  EXPECT_FALSE(Select(images, 2));
  EXPECT_EQ(record->FrameUsedIdx, 2);
  EXPECT_EQ(changes, 0);

  // Position 1 is frame 2, which is already worn: the call returns false like a refusal, yet the
  // change event still goes out.
  EXPECT_FALSE(Select(images, 1));
  EXPECT_EQ(changes, 1) << "picking the equipped image tells again";
  EXPECT_EQ(saves, 0);

  // Unlock adds the id to the record by itself; the one save counted below comes with the
  // selection.
  images[2]->Unlock();  // as the picker does after a paid unlock
  EXPECT_EQ(record->FramesUnlocked, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(Select(images, 2));
  EXPECT_EQ(record->FrameUsedIdx, 3);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(changes, 2);
}

TEST_F(ProfileServiceTest, AStoredIdWithoutAnImageFallsBackAndRestoredIdsUnlockAtOnce) {
  // No row has id 42, so the worn frame cannot be found among the images.
  record->FrameUsedIdx = 42;
  record->FramesUnlocked = {42};
  Build({Row(1, UnlockType::Coins, 5), Row(2, UnlockType::Coins, 5), Row(100, UnlockType::MasterPassPremium),
         Row(101, UnlockType::MasterPassPremium)});
  // The fallback is frame 2 even though it is a coin row that is still locked here.
  EXPECT_EQ(frames->GetCurrentEquipped()->Index(), 2);
  record->FramesUnlocked = {42, 1};  // the cloud copy's list
  // Reads the replaced list again: id 1 unlocks its image, and id 42, which matches none, is
  // passed over.
  frames->RefreshUnlockedState();
  EXPECT_TRUE(images[0]->IsUnlocked());
  EXPECT_FALSE(images[1]->IsUnlocked());
  record->FramesUnlocked = {42};  // a later copy without id 1: it stays unlocked until the next start
  frames->RefreshUnlockedState();
  EXPECT_TRUE(images[0]->IsUnlocked());
  EXPECT_EQ(record->FramesUnlocked, (std::vector<int>{42})) << "and is not written back";
}

TEST_F(ProfileServiceTest, AKindWithoutActiveImagesIsLoggedAndHasNoEquippedImage) {
  // The only row is inactive, so the image list stays empty and there is not even a fallback to
  // wear.
  Build({Row(1, UnlockType::Free, 0, false)});
  EXPECT_TRUE(images.empty());
  EXPECT_EQ(frames->GetCurrentEquipped(), nullptr);
  bool logged = false;
  for (const auto& entry : log.Entries()) logged = logged || entry.text.find("No active image") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace Velmora::Features::Profile
