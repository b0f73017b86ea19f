#pragma once
// VelmoraParticleSystem: reward icons flying from a screen point to the
// header. For now a flight is a recorded request with its Play; the icons,
// the curved path and the header count-up come with the header work.
// ParticleTaskHandle is a value the caller keeps as long as it likes; it
// refers to the system's record of the flight weakly, by index.

#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/tasks/task.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/item.hpp"

namespace Velmora::UI {

class VelmoraParticleSystem;

class ParticleTaskHandle {
 public:
  ParticleTaskHandle() = default;
  // Starts the flight; the task ends when it has landed (for now at once).
  engine::Task<void> Play();

 private:
  friend class VelmoraParticleSystem;
  ParticleTaskHandle(VelmoraParticleSystem* system, std::size_t index) : system_(system), index_(index) {}
  engine::Handle<VelmoraParticleSystem> system_;
  std::size_t index_ = 0;
};

class VelmoraParticleSystem : public SingletonComponent<VelmoraParticleSystem> {
 public:
  static constexpr std::int32_t kMaxIcons = 8;

  struct Flight {
    ZIDeroRor::Data::ItemType Type = ZIDeroRor::Data::ItemType::None;
    engine::Vector3 StartScreenPosition{};
    std::int32_t Amount = 0;  // capped at kMaxIcons
    bool SetHeaderViewValue = false;
    bool Played = false;
  };

  ParticleTaskHandle CreateItemUIParticleToHeaderView(ZIDeroRor::Data::ItemType itemType,
                                                      engine::Vector3 startPosition, std::int32_t amount,
                                                      bool setHeaderViewValue);

  const std::vector<Flight>& Flights() const { return flights_; }

 private:
  friend class ParticleTaskHandle;
  std::vector<Flight> flights_;
};

}  // namespace Velmora::UI
