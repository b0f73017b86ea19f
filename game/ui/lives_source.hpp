#pragma once
// LivesSource: what the header's lives view reads of the player's lives and
// hears from them. The lives feature's manager is the source: it raises the
// two events and installs Current, which answers with the registered manager
// while it lives and none once it has gone; the header never names it.

#include <cstdint>
#include <functional>

#include "engine/time/date_time.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::UI::Header {

enum class HeartState : std::int32_t { None = 0, Full = 10, Filling = 20, Empty = 30, Infinite = 40 };

class LivesSource {
 public:
  static inline MulticastEvent<int> OnUpdateHeart;
  static inline MulticastEvent<HeartState> OnChangeHeartState;
  // The source now; none without one.
  static inline std::function<const LivesSource*()> Current;

  virtual ~LivesSource() = default;
  virtual HeartState GetHeartState() const = 0;
  virtual int CurrentHeart() const = 0;
  // While Filling or Empty the time to the next life, while Infinite the
  // unlimited time left, otherwise zero; never negative.
  virtual engine::TimeSpan GetTimeRemaining() const = 0;
};

}  // namespace Velmora::UI::Header
