#pragma once
// LevelRunLines: the level run's event lines as `velmora play` prints them
// (README), over a gameplay scene that is up: taps, parked cars, merges, the
// mechanics' and boosters' lines, door counts, won and lost. Both `velmora
// play` and `velmora run` print through it. It listens from construction to
// destruction; the scene must outlive it. Call AfterStep after every frame
// (the parked lines are seen there). Main thread.

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "cli/booster_lines.hpp"
#include "cli/mechanic_lines.hpp"
#include "game/gameplay/gameplay_scene.hpp"
#include "game/gameplay/lose_reason.hpp"
#include "game/mechanics/locked_area.hpp"

class LevelRunLines {
 public:
  using Print = std::function<void(const std::string&)>;

  LevelRunLines(const Velmora::Gameplay::GameplayScene& scene, Print print);
  ~LevelRunLines();
  LevelRunLines(const LevelRunLines&) = delete;
  LevelRunLines& operator=(const LevelRunLines&) = delete;

  // A finger's tap on the cell, seen by the frame `step` runs; prints its
  // line ("ignored" when the level run did not take it).
  void Tap(int x, int y, const std::function<void()>& step);
  // The board, `slots:` and `bonus:` lines.
  void Show() const;
  void AfterStep();
  // Forgets the parked cars (a new level's board).
  void Reset();

  // "won", "lost REASON", or empty while the level plays.
  const std::string& Result() const { return result_; }
  void ClearResult() { result_.clear(); }

  static const char* ReasonName(Velmora::Gameplay::LoseReason reason);
  static std::string ColorName(Velmora::ContentColor color);

 private:
  const Velmora::Gameplay::GameplayScene& scene_;
  Print print_;
  std::set<const Velmora::Gameplay::Car*> resting_;   // settled (or merging) at the end of the last frame
  std::set<const Velmora::Gameplay::Car*> inSlots_;   // every car of the slot list at the end of the last frame
  std::string result_;
  bool tapHandled_ = false;
  MulticastEvent<const std::vector<Velmora::Gameplay::Car*>&>::HandlerId mergeListener_ = 0;
  MulticastEvent<Velmora::Gameplay::Cell*, Velmora::Gameplay::TapResult>::HandlerId tapListener_ = 0;
  MulticastEvent<>::HandlerId winListener_ = 0;
  MulticastEvent<Velmora::Gameplay::LoseReason>::HandlerId loseListener_ = 0;
  MulticastEvent<const Velmora::Gameplay::LockedArea&>::HandlerId doorListener_ = 0;
  std::optional<MechanicLines> mechanicLines_;
  std::optional<BoosterLines> boosterLines_;
};
