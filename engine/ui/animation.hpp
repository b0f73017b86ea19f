#pragma once
// Stand-ins for authored animation players.
//   AnimationSequencer  a show or hide sequence: Play(onComplete) plays for its
//       authored `duration` of game time and then calls back (a duration of 0
//       completes within the call); playing again restarts it and drops the
//       earlier callback; ResetToInitialState stops it without calling back.
//       A sequencer destroyed while it plays never calls back.
//   Animator  records the triggers it was given, in order.
// Leaves out: the animated values themselves.
// Ownership: components owned by their GameObjects.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/tasks/task.hpp"

namespace engine {

class AnimationSequencer : public Component {
 public:
  float duration = 0.3f;  // seconds

  void Play(std::function<void()> onComplete = {});
  void ResetToInitialState();
  bool IsPlaying() const { return playing_; }

 private:
  Task<void> RunFor(int run, std::function<void()> onComplete);
  int run_ = 0;
  bool playing_ = false;
};

class Animator : public Component {
 public:
  void SetTrigger(const std::string& name) {
    triggers_.push_back(name);
    state_ = name;
  }
  // A flag of its state machine: set, it moves to that state; cleared, it
  // stays where the flag led it.
  void SetBool(const std::string& name, bool value) {
    flags_[name] = value;
    if (value) state_ = name;
  }
  bool GetBool(const std::string& name) const {
    const auto found = flags_.find(name);
    return found != flags_.end() && found->second;
  }
  const std::vector<std::string>& Triggers() const { return triggers_; }
  // The state the last trigger or set flag led to (the text view shows it);
  // empty at its start.
  const std::string& State() const { return state_; }
  // Back to its initial state: what plays next starts from its beginning.
  void Rebind() {
    triggers_.clear();
    flags_.clear();
    state_.clear();
  }

 private:
  std::vector<std::string> triggers_;
  std::map<std::string, bool> flags_;
  std::string state_;
};

}  // namespace engine
