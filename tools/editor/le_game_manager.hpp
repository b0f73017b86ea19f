#pragma once
// The play-test scene "LevelPlayTest": the game's own board (grid, cars,
// parking slots, path finding, mechanics, boosters) and LE_GameManager, which
// plays one edited level on it with no level flow: no lives, coins, records,
// header, analytics or popups, so no player file is written; a win and a loss
// are only logged ("GAME LOSE! NoMoreParkingSlot").
// Its buttons: ReplayButton (the level again from the text kept at Play),
// BackButton (back to the editor), and the booster bar LE_TempScreen
// (MagnetButton, SlotButton, ShuffleButton).

#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/tasks/task.hpp"
#include "game/gameplay/gameplay_scene.hpp"
#include "game/gameplay/play_test_handler.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::LevelEditor {

class LE_TempScreen : public engine::Component {
 public:
  static inline MulticastEvent<> OnClickMagnetCallback;
  static inline MulticastEvent<> OnClickSlotCallback;
  static inline MulticastEvent<> OnClickShuffleCallback;

  void OnClickMagnet();
  void OnClickSlot();
  void OnClickShuffle();
};

class LE_GameManager : public engine::Component {
 public:
  // Raised as a play-test ends, before its scene goes.
  static inline MulticastEvent<> OnPlayTestEnding;

  Gameplay::GameplayScene scene;  // set by the scene

  // The frame rate the play-test runs at, then one frame.
  engine::Task<void> Init();
  engine::Task<void> PlayGame(std::string levelDataString, std::shared_ptr<Gameplay::IPlayTestHandler> handler);
  void ReplayGame();
  void BackToLevelEditor();
  bool IsPlaying() const { return levelDataString_.has_value(); }

  // Registers the scene "LevelPlayTest".
  static void RegisterScene();

 protected:
  void OnDestroy() override;

 private:
  engine::Task<void> Replay();
  void Subscribe();

  std::optional<std::string> levelDataString_;
  std::shared_ptr<Gameplay::IPlayTestHandler> playTestHandler_;
  bool initialised_ = false;
  bool subscribed_ = false;
  MulticastEvent<>::HandlerId magnet_ = 0, slot_ = 0, shuffle_ = 0, won_ = 0;
  MulticastEvent<Gameplay::LoseReason>::HandlerId lost_ = 0;
};

}  // namespace Velmora::LevelEditor
