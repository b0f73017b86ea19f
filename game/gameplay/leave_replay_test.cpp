/*
 * Plays one short level to a chosen ending, then leaves or replays it, and checks which states and
 * events were published and in what order. Each LeaveCase row drives the same test body. Published
 * states and the level run's own events go into one list, heard, so their order relative to each
 * other is checked too. A second list keeps the board as it stood at each OnStartLevel, which
 * shows whether the event came before or after a rebuild.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/app/popups.hpp"
#include "game/gameplay/level_run_test_support.hpp"

namespace Velmora::Gameplay::Testing {
namespace {

using ZIDeroRor::Data::ItemType;

enum class Ending { Unfinished, Won, Lost };
enum class Then { Leave, LeaveWithTheInGameScreenGone, Replay };

struct LeaveCase {
  const char* name;
  Ending ending;
  Then then;
  std::vector<std::string> heard;  // published states and the level run's events, from the level start on
  int starsKept;                   // in the player's items at the end
};
// GoogleTest finds this overload through the type's namespace and prints the case by name instead
// of dumping its bytes.
void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.name; }

// Three reds merge (one star) before the level ends in the case's way.
const std::vector<std::string> kLevel{"R R R G G G"};

class LeaveAndReplay : public LevelRunFixture, public ::testing::WithParamInterface<LeaveCase> {
 protected:
  std::vector<std::string> heard;
  std::vector<std::vector<std::string>> boardsAtStartLevel;

  void SetUp() override {
    LevelRunFixture::SetUp();
    // This is a second subscription beside the base fixture's: the base fills states with enum
    // values, this one adds their text to heard.
    GameEventDispatcher::Subscribe(EGameEventName::GameState, Listener(this, &LeaveAndReplay::OnState));
  }
  void TearDown() override {
    GameEventDispatcher::Unsubscribe(EGameEventName::GameState, Listener(this, &LeaveAndReplay::OnState));
    LevelRunFixture::TearDown();
  }
  void OnState(const EventData& data) {
    if (const auto* state = data.Get<GameState>()) heard.emplace_back(ToString(*state));
  }
  void HearTheLevelRun() {
    GameManager& game = *scene.game;
    Note(game.OnEnterGame, "OnEnterGame");
    Note(game.OnLeaveGame, "OnLeaveGame");
    Note(game.OnWinLevel, "OnWinLevel");
    Note(game.onIncreaseChapterProgress, "onIncreaseChapterProgress");
    // The board is copied inside the handler because later frames change it; reading it after the
    // run would show only the last layout.
    game.OnStartLevel.Add(std::function<void()>([this] {
      heard.emplace_back("OnStartLevel");
      boardsAtStartLevel.push_back(LevelBoard());
    }));
  }
  std::vector<std::string> LevelBoard() const { return BoardText::Rows(*scene.board.grid); }
  void Note(MulticastEvent<>& event, const char* name) {
    event.Add(std::function<void()>([this, name] { heard.emplace_back(name); }));
  }
};

TEST_P(LeaveAndReplay, TheLevelRunTellsWhatBecameOfTheLevel) {
  const LeaveCase& c = GetParam();
  Start(kLevel);
  const std::vector<std::string>& fresh = kLevel;
  // Start has already published states by now. Clearing them and attaching the handlers only
  // before Play makes every expected list begin with GameStart.
  heard.clear();
  HearTheLevelRun();
  Play();
  for (int x : {0, 1, 2}) Tap(x, 0);
  Settle();
  ASSERT_EQ(scene.game->TempStarCollected(), 1);
  if (c.ending == Ending::Won) {
    for (int x : {3, 4, 5}) Tap(x, 0);
    ASSERT_TRUE(engine.RunUntil([&] { return scene.game->GameResult() == GameResult::Win; }, 10));
  } else if (c.ending == Ending::Lost) {
    scene.game->LoseLevel(LoseReason::NoMoreParkingSlot);
  }
  // Leaving or replaying waits until the ending sequence is over, so its events come before those
  // of the next step.
  ASSERT_TRUE(engine.RunUntil([&] { return !scene.game->IsEndingLevel(); }, 10));
  const std::vector<std::string> before = LevelBoard();
  // The merge must have changed the board, or the replay's wait for the fresh board below would
  // pass at once and prove nothing.
  ASSERT_NE(before, fresh) << "the reds have merged";

  if (c.then == Then::Replay) {
    scene.game->ReplayGame();
    ASSERT_TRUE(engine.RunUntil([&] { return LevelBoard() == fresh; }, 5));
    RunFrames(2);
    // The last OnStartLevel is the replay's. It saw the played board, while the first one, checked
    // further down, saw the freshly built board.
    EXPECT_EQ(boardsAtStartLevel.back(), before) << "the replay tells the boosters before it rebuilds";
  } else {
    // With the in-game screen already hidden, leaving after a win is expected to lack
    // onIncreaseChapterProgress, the only difference from the plain case.
    if (c.then == Then::LeaveWithTheInGameScreenGone) {
      auto* screen = scene.ui->GetExistScreen<App::ScreenInGame>();
      ASSERT_NE(screen, nullptr);
      screen->Hide();
    }
    Await(scene.game->LeaveGame());
    EXPECT_TRUE(scene.board.grid->GetActiveCars().empty()) << "leaving clears the board";
    EXPECT_TRUE(scene.parking->GetCarsInParkingSlot().empty()) << "and the parking slots";
  }
  EXPECT_EQ(heard, c.heard);
  EXPECT_EQ(boardsAtStartLevel.front(), fresh) << "a level start tells the boosters once the board is built";
  EXPECT_EQ(scene.game->IsEnterGame(), c.then == Then::Replay);
  EXPECT_EQ(scene.game->TempStarCollected(), 0);
  // Stars reach the player's items only through a win: the reds and the greens give one each, so 2
  // are kept. The other cases end with 0 although one star had been collected.
  EXPECT_EQ(scene.user->GetAmountItem(ItemType::Star), c.starsKept);
}

// A loss followed by leaving lists GameLost twice, once for the loss and once for the leaving. A
// replay adds GamePlayAgain and a second OnStartLevel but no second OnEnterGame. The case names
// become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Endings, LeaveAndReplay,
    ::testing::Values(
        LeaveCase{"LeavingUnfinishedDropsTheStars",
                  Ending::Unfinished,
                  Then::Leave,
                  {"GameStart", "OnStartLevel", "OnEnterGame", "GameLost", "OnLeaveGame"},
                  0},
        LeaveCase{"LeavingAfterAWinMovesTheChapterOn",
                  Ending::Won,
                  Then::Leave,
                  {"GameStart", "OnStartLevel", "OnEnterGame", "GameWon", "OnWinLevel", "GameLost",
                   "onIncreaseChapterProgress", "OnLeaveGame"},
                  2},
        LeaveCase{"LeavingAfterAWinWithoutTheInGameScreenDoesNot",
                  Ending::Won,
                  Then::LeaveWithTheInGameScreenGone,
                  {"GameStart", "OnStartLevel", "OnEnterGame", "GameWon", "OnWinLevel", "GameLost", "OnLeaveGame"},
                  2},
        LeaveCase{"LeavingAfterALoss",
                  Ending::Lost,
                  Then::Leave,
                  {"GameStart", "OnStartLevel", "OnEnterGame", "GameLost", "GameLost", "OnLeaveGame"},
                  0},
        LeaveCase{"ReplayingUnfinishedDropsTheStars",
                  Ending::Unfinished,
                  Then::Replay,
                  {"GameStart", "OnStartLevel", "OnEnterGame", "GamePlayAgain", "OnStartLevel"},
                  0},
        LeaveCase{"ReplayingAfterALoss",
                  Ending::Lost,
                  Then::Replay,
                  {"GameStart", "OnStartLevel", "OnEnterGame", "GameLost", "GamePlayAgain", "OnStartLevel"},
                  0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmora::Gameplay::Testing
