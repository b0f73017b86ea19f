/*
 * Keeps suspended waits in three heaps keyed by frame or due time, a list of polls and an
 * end-of-frame list, and ends them when the loop makes its passes. Registration stamps each entry
 * from seq_, which breaks ties and tells new waits from old ones in a heap pass. Finish resumes
 * the coroutine or runs the callback; a cancelled wait is resumed through canceled_ instead.
 */
#include "engine/tasks/scheduler.hpp"

#include <stdexcept>

#include "engine/core/engine.hpp"
#include "engine/tasks/task.hpp"

namespace engine {
namespace {
// Float frame times sum with rounding error; a due time this close counts as reached.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

Scheduler* Scheduler::TryCurrent() {
  Engine* engine = Engine::Current();
  return engine != nullptr ? &engine->Tasks() : nullptr;
}

Scheduler& Scheduler::Current() {
  Scheduler* scheduler = TryCurrent();
  if (scheduler == nullptr) throw std::logic_error("No engine is running: nothing can wait on the loop");
  return *scheduler;
}

void Scheduler::AtFrame(Node node, std::int64_t frame) { frames_.push({static_cast<double>(frame), seq_++, std::move(node)}); }

void Scheduler::AtTime(Node node, double due, bool unscaled) {
  (unscaled ? unscaled_ : scaled_).push({due, seq_++, std::move(node)});
}

void Scheduler::Poll(Node node) { polls_.push_back({0, seq_++, std::move(node)}); }

void Scheduler::AtEndOfFrame(Node node) { endOfFrame_.push_back({0, seq_++, std::move(node)}); }

void Scheduler::After(double ms, bool unscaled, std::function<void()> callback) {
  auto node = std::make_shared<WaitNode>();
  node->callback = std::move(callback);
  const TimeState& time = Time::state();
  AtTime(std::move(node), (unscaled ? time.unscaledTime : time.time) + ms / 1000.0, unscaled);
}

void Scheduler::AtEndOfFrame(std::function<void()> callback) {
  auto node = std::make_shared<WaitNode>();
  node->callback = std::move(callback);
  AtEndOfFrame(std::move(node));
}

// The old entry stays where it is, since a priority_queue cannot remove from the middle; the
// changed outcome gets it skipped when reached. Only the first call on a pending wait queues a
// resume.
void Scheduler::Cancel(const Node& node) {
  if (node->outcome != WaitNode::Outcome::Pending) return;
  node->outcome = WaitNode::Outcome::Canceled;
  canceled_.push_back({0, seq_++, node});
}

void Scheduler::Finish(const Node& node, WaitNode::Outcome outcome) {
  // Set before control leaves, so a Cancel made from the callback or the resumed coroutine finds
  // the wait already over.
  node->outcome = outcome;
  if (node->callback) {
    auto callback = std::move(node->callback);
    callback();
  } else {
    detail::ResumeIfAlive(node->handle);
  }
}

void Scheduler::RunHeap(Heap& heap, double now, std::uint64_t passStart) {
  std::vector<Entry> later;
  while (!heap.empty() && heap.top().key <= now + kTimeEpsilon) {
    Entry entry = heap.top();
    heap.pop();
    if (entry.node->outcome != WaitNode::Outcome::Pending) continue;
    // A due wait registered since the pass began is set aside: pushed straight back, it would come
    // to the top again and the loop would not end.
    if (entry.seq >= passStart) {
      later.push_back(std::move(entry));
      continue;
    }
    Finish(entry.node, WaitNode::Outcome::Ready);
  }
  for (auto& entry : later) heap.push(std::move(entry));
}

void Scheduler::RunDue(const TimeState& time) {
  // Taken before anything resumes: if seq_ is 40 here, heap entries numbered 40 and up stay until
  // the next pass.
  const std::uint64_t passStart = seq_;

  std::vector<Entry> canceled;
  canceled.swap(canceled_);
  for (auto& entry : canceled) detail::ResumeIfAlive(entry.node->handle);

  RunHeap(frames_, static_cast<double>(time.frameCount), passStart);
  RunHeap(scaled_, time.time, passStart);
  RunHeap(unscaled_, time.unscaledTime, passStart);

  std::vector<Entry> polls;
  // Swapped out first because a condition or a resumed coroutine may add polls, which could
  // invalidate the loop's iterators.
  polls.swap(polls_);
  for (auto& entry : polls) {
    WaitNode& node = *entry.node;
    if (node.outcome != WaitNode::Outcome::Pending) continue;
    bool reached = false;
    try {
      reached = node.condition();
    } catch (...) {
      node.error = std::current_exception();
      Finish(entry.node, WaitNode::Outcome::Failed);
      continue;
    }
    if (reached)
      Finish(entry.node, WaitNode::Outcome::Ready);
    else
      polls_.push_back(std::move(entry));
  }
}

void Scheduler::RunEndOfFrame() {
  std::vector<Entry> due;
  due.swap(endOfFrame_);
  for (auto& entry : due)
    if (entry.node->outcome == WaitNode::Outcome::Pending) Finish(entry.node, WaitNode::Outcome::Ready);
}

void Scheduler::Clear() {
  frames_ = {};
  scaled_ = {};
  unscaled_ = {};
  polls_.clear();
  endOfFrame_.clear();
  canceled_.clear();
}

std::size_t Scheduler::PendingCount() const {
  return frames_.size() + scaled_.size() + unscaled_.size() + polls_.size() + endOfFrame_.size() + canceled_.size();
}

}  // namespace engine
