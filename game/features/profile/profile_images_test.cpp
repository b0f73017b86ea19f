/*
 * Exercises the frame service against a profile record held in memory: what unlocks, what
 * selection does, and how missing images are handled. Each test hands its rows to Build, acts
 * through the service or the images, then checks the record, the save count or the number of
 * ChangeFrame events.
 */
#include "game/features/profile/profile_images.hpp"

#include <gtest/gtest.h>

#include "game/features/profile/user_profile.hpp"
#include "kit/core/listener_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::Features::Profile {
namespace {

ProfileImageItem Row(int id, UnlockType type, int value = 0, bool active = true) {
  return ProfileImageItem{id, "icon_" + std::to_string(id), active, value, "", type};
}

class ProfileImageServiceTest : public EngineFixture {
 protected:
  // Shared with the service, so a test can set stored ids before Build and read the outcome
  // directly.
  std::shared_ptr<::UserProfile> record = std::make_shared<::UserProfile>();
  int saves = 0;
  std::unique_ptr<ProfileImageService> frames;
  ProfileImages images;
  int changes = 0;
  // Without Init, lookups by id would find nothing. The images keep the order of the active rows,
  // so images[2] is the third active one.
  void Build(std::vector<ProfileImageItem> rows) {
    frames = std::make_unique<ProfileImageService>(ProfileImageType::Frame, record, std::move(rows), [this] { ++saves; });
    images = frames->CreateImages();
    frames->Init(images);
  }
  void SetUp() override {
    ListenerManager::Instance().Register(ListenType::ChangeFrame, Listener(this, &ProfileImageServiceTest::Changed));
  }
  void TearDown() override {
    // Without this the bus would keep a listener to a destroyed test.
    ListenerManager::Instance().Unregister(ListenType::ChangeFrame, Listener(this, &ProfileImageServiceTest::Changed));
  }
  void Changed() { ++changes; }
};

TEST_F(ProfileImageServiceTest, LevelAndFreeRowsUnlockByTheAdvancedLevelAndInactiveOrNegativeOnesNever) {
  Build({Row(1, UnlockType::Level, 0), Row(2, UnlockType::Free), Row(3, UnlockType::Level, -1),
         Row(4, UnlockType::Level, 12), Row(5, UnlockType::Free, 0, false), Row(6, UnlockType::Coins, 100)});
  frames->IterativeUnlock(1);
  EXPECT_EQ(record->FramesUnlocked, (std::vector<int>{1, 2}));
  frames->IterativeUnlock(12);  // the win of level 11 passes the advanced level
  EXPECT_EQ(record->FramesUnlocked, (std::vector<int>{1, 2, 4}));
  // Six rows less the inactive id 5.
  EXPECT_EQ(images.size(), 5u) << "no runtime image of an inactive row";
  EXPECT_EQ(saves, 0) << "unlocking never saves on its own";
}

TEST_F(ProfileImageServiceTest, SelectingALockedImageIsRefusedAndTheEquippedOneAgainSavesNothing) {
  Build({Row(1, UnlockType::Free), Row(2, UnlockType::Free), Row(3, UnlockType::Coins, 100)});
  frames->IterativeUnlock(1);
  ASSERT_EQ(frames->GetCurrentEquipped()->Index(), 2) << "a new record wears frame 2";
  // Id 3 costs coins and is still locked, so Select refuses before any event or write.
  EXPECT_FALSE(images[2]->TrySelect());
  EXPECT_EQ(record->FrameUsedIdx, 2);
  EXPECT_EQ(changes, 0);

  EXPECT_FALSE(images[1]->TrySelect());
  EXPECT_EQ(changes, 1) << "picking the equipped image tells again";
  EXPECT_EQ(saves, 0);

  // The image's own Unlock reaches the service through OnUnlocked, so id 3 enters the record, and
  // only once.
  images[2]->Unlock();  // as the picker does after a paid unlock
  EXPECT_EQ(record->FramesUnlocked, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(images[2]->TrySelect());
  EXPECT_EQ(record->FrameUsedIdx, 3);
  EXPECT_EQ(saves, 1);
  // One event came from picking frame 2 again and one from picking 3; deselecting 2 raises none.
  EXPECT_EQ(changes, 2);
}

TEST_F(ProfileImageServiceTest, AStoredIdWithoutAnImageFallsBackAndRestoredIdsUnlockAtOnce) {
  record->FrameUsedIdx = 42;
  record->FramesUnlocked = {42};
  Build({Row(1, UnlockType::Coins, 5), Row(2, UnlockType::Coins, 5), Row(100, UnlockType::MasterPassPremium),
         Row(101, UnlockType::MasterPassPremium)});
  // Id 42 has no image, so the fallback 2 answers, although that frame is locked.
  EXPECT_EQ(frames->GetCurrentEquipped()->Index(), 2);
  record->FramesUnlocked = {42, 1};  // the cloud copy's list
  // Replacing the list leaves the images' flags as they were; this call brings image 1 up to date
  // and skips 42.
  frames->RefreshUnlockedState();
  EXPECT_TRUE(images[0]->IsUnlocked());
  EXPECT_FALSE(images[1]->IsUnlocked());
  EXPECT_TRUE(frames->UnlockFirstOfType(UnlockType::MasterPassPremium));
  EXPECT_TRUE(images[2]->IsUnlocked());
  EXPECT_FALSE(images[3]->IsUnlocked()) << "only the first premium row";
}

TEST_F(ProfileImageServiceTest, AKindWithoutActiveImagesIsLoggedAndHasNoEquippedImage) {
  Build({Row(1, UnlockType::Free, 0, false)});
  EXPECT_TRUE(images.empty());
  EXPECT_EQ(frames->GetCurrentEquipped(), nullptr);
  bool logged = false;
  for (const auto& entry : log.Entries()) logged = logged || entry.text.find("No active image") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace Velmora::Features::Profile
