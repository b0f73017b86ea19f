#include "game/ui/velmora_particle_system.hpp"

#include <algorithm>

namespace Velmora::UI {

engine::Task<void> ParticleTaskHandle::Play() {
  if (VelmoraParticleSystem* system = system_.get(); system != nullptr && index_ < system->flights_.size())
    system->flights_[index_].Played = true;
  return engine::CompletedTask();
}

ParticleTaskHandle VelmoraParticleSystem::CreateItemUIParticleToHeaderView(ZIDeroRor::Data::ItemType itemType,
                                                                          engine::Vector3 startPosition,
                                                                          std::int32_t amount,
                                                                          bool setHeaderViewValue) {
  flights_.push_back({itemType, startPosition, std::min(amount, kMaxIcons), setHeaderViewValue, false});
  return ParticleTaskHandle(this, flights_.size() - 1);
}

}  // namespace Velmora::UI
