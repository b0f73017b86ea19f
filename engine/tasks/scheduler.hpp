#pragma once
// The loop's waiting room: coroutines suspended on a frame count, a due time,
// a polled condition or the end of the frame, and plain timer callbacks. The
// Engine owns one and runs it in step 5 (RunDue) and step 6 (RunEndOfFrame).
// Waits registered during a pass wait for the next pass, so a coroutine that
// keeps waiting on "now" cannot stall the loop. Game code reaches it only
// through the awaitables (awaitables.hpp), never directly.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <queue>
#include <vector>

#include "engine/time/time.hpp"

namespace engine {

struct WaitNode {
  enum class Outcome { Pending, Ready, Canceled, Failed };
  std::coroutine_handle<> handle;    // resumed when the wait ends ...
  std::function<void()> callback;    // ... or called, for timer callbacks
  std::function<bool()> condition;   // polls: the wait ends when it yields true
  Outcome outcome = Outcome::Pending;
  std::exception_ptr error;
};

class Scheduler {
 public:
  using Node = std::shared_ptr<WaitNode>;

  static Scheduler& Current();     // the running engine's; throws when none
  static Scheduler* TryCurrent();

  void AtFrame(Node node, std::int64_t frame);
  void AtTime(Node node, double due, bool unscaled);
  void Poll(Node node);
  void AtEndOfFrame(Node node);
  void After(double ms, bool unscaled, std::function<void()> callback);
  void AtEndOfFrame(std::function<void()> callback);
  // Ends a pending wait as cancelled; it resumes on the next pass.
  void Cancel(const Node& node);

  void RunDue(const TimeState& time);
  void RunEndOfFrame();
  void Clear();
  std::size_t PendingCount() const;

 private:
  struct Entry {
    double key;            // frame number or due time
    std::uint64_t seq;     // registration order: ties and same-pass guard
    Node node;
    bool operator>(const Entry& other) const { return key != other.key ? key > other.key : seq > other.seq; }
  };
  using Heap = std::priority_queue<Entry, std::vector<Entry>, std::greater<>>;

  void RunHeap(Heap& heap, double now, std::uint64_t passStart);
  static void Finish(const Node& node, WaitNode::Outcome outcome);

  std::uint64_t seq_ = 0;
  Heap frames_, scaled_, unscaled_;
  std::vector<Entry> polls_, endOfFrame_, canceled_;
};

}  // namespace engine
