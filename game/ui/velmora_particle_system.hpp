#pragma once
// VelmoraParticleSystem: the one place that builds reward flights: bursts of
// item icons from a point on screen to a header view or any transform. Each
// factory picks, from the item type and the amount, the kind of flight, the
// number and size of the icons, their spread, the end point (read when the
// factory runs) and the actions on the way (the header's count-up or lives
// freeze at the start, a punch of the target on each arrival). It returns a
// handle that the caller plays; nothing moves and no view is taken before.
// It keeps no state between flights; flights overlap and share the one icon
// pool. The catalogue, spawner, container, centre point and two-stage factory
// are authored references; the header controller is found at initialisation.

#include <cstdint>
#include <memory>

#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/ease.hpp"
#include "game/ui/game_header_controller.hpp"
#include "game/ui/particle_task_base.hpp"
#include "game/ui/two_stage_item_ui_particle_to_header_view_task.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/item.hpp"
#include "kit/data/item_so.hpp"
#include "kit/ui/item_ui_spawner.hpp"

namespace Velmora::Particles {

class VelmoraParticleSystem : public SingletonComponent<VelmoraParticleSystem> {
 public:
  using ItemType = ZIDeroRor::Data::ItemType;
  using Sprite = ZIDeroRor::Data::Sprite;
  static constexpr std::int32_t kMaxIcons = 8;

  const ZIDeroRor::Data::ItemSO* itemSOConfig = nullptr;
  UI::Header::GameHeaderController* gameHeaderController = nullptr;
  ZIDeroRor::UI::ItemUISpawner* itemUISpawner = nullptr;
  engine::Transform* particleContainer = nullptr;
  engine::Transform* CenterPoint = nullptr;
  engine::AnimationCurve EasingX;
  engine::AnimationCurve EasingY;
  engine::AnimationCurve MasterPassCupEasingY;
  std::shared_ptr<TwoStageItemUIParticleToHeaderViewTask> twoStageItemUIParticleToHeaderViewTask;
  // Places of the in-game booster buttons; no flight reads them.
  engine::Transform* AddSlotIconTransform = nullptr;
  engine::Transform* SortIconTransform = nullptr;
  engine::Transform* UndoIconTransform = nullptr;

  ParticleTaskHandle CreateCatmullCoinParticleToCoinHeaderView(engine::Vector2 sizeDelta, const Sprite& icon,
                                                               std::int32_t amount, engine::Vector3 startPosition,
                                                               bool setHeaderViewValue);
  ParticleTaskHandle CreateCatmullStarParticleToStarHeaderView(engine::Vector2 sizeDelta, const Sprite& icon,
                                                               std::int32_t amount, engine::Vector3 startPosition,
                                                               bool setHeaderViewValue);
  ParticleTaskHandle CreateCatmullCoinParticleToStarHeaderView(engine::Vector2 sizeDelta, const Sprite& icon,
                                                               std::int32_t amount, engine::Vector3 startPosition,
                                                               bool setHeaderViewValue);
  // Straight, without spread; the lives view holds still during the flight.
  ParticleTaskHandle CreateCatmullHeartParticleToLifeHeaderView(engine::Vector2 sizeDelta, const Sprite& icon,
                                                                std::int32_t amount, engine::Vector3 startPosition,
                                                                bool setHeaderViewValue);
  // Straight to the coin view, no count-up.
  ParticleTaskHandle CreateLinearItemUIParticleToAvatarHeaderView(engine::Vector2 sizeDelta, const Sprite& icon,
                                                                  std::int32_t amount, engine::Vector3 startPosition,
                                                                  bool setHeaderViewValue);
  ParticleTaskHandle CreateLinearParticleToHeaderView(ItemType type, std::int32_t amount, engine::Vector3 startPosition,
                                                      bool setHeaderViewValue);
  ParticleTaskHandle CreateCatmullMasterPassCupToTransform(engine::Vector2 sizeDelta, engine::Vector3 startPosition,
                                                           engine::Transform* destination, std::int32_t amount);

  // At most 8 icons; a star or a heart flies one.
  ParticleTaskHandle CreateItemUIParticleToHeaderView(ItemType itemType, engine::Vector3 startPosition,
                                                      std::int32_t amount, bool setHeaderViewValue);
  ParticleTaskHandle CreateItemUIParticleToHeaderView(const ZIDeroRor::Data::Item& item, engine::Vector3 startPosition,
                                                      std::int32_t amount, bool setHeaderViewValue) {
    return CreateItemUIParticleToHeaderView(item.Type, startPosition, amount, setHeaderViewValue);
  }
  // Coins always 10, a star or a heart one, anything else 1 to 4.
  ParticleTaskHandle CreateItemUIParticleToHeaderViewWithLimitedParticle(ItemType itemType,
                                                                         engine::Vector3 startPosition,
                                                                         std::int32_t amount, bool setHeaderViewValue);
  ParticleTaskHandle CreateLinearItemUIParticleToTransform(const ZIDeroRor::Data::Item& item,
                                                           engine::Vector3 startPosition,
                                                           engine::Transform* destination, std::int32_t amount,
                                                           bool setHeaderViewValue);
  ParticleTaskHandle CreateCatmullItemUIParticleToTransform(const ZIDeroRor::Data::Item& item,
                                                            engine::Vector3 startPosition,
                                                            engine::Transform* destination, std::int32_t amount,
                                                            bool setHeaderViewValue);
  ParticleTaskHandle CreateTwoStageItemUIParticleToHeaderView(ItemType itemType, engine::Vector3 startPosition,
                                                              engine::Transform* targetTransform,
                                                              std::int32_t spawnAmount, std::int32_t totalValue,
                                                              bool setHeaderViewValue, bool isShowAmountText);

 protected:
  engine::Task<void> OnInited() override;

 private:
  ParticleItemUITaskParams Params(const Sprite& icon, engine::Vector2 sizeDelta, std::int32_t amount,
                                  engine::Vector3 startPosition, engine::Vector3 endPosition, float spread) const;
  ParticleTaskHandle Straight(const ParticleItemUITaskParams& params) const;
  ParticleTaskHandle Curved(const ParticleItemUITaskParams& params, const engine::AnimationCurve& curveY) const;
  ParticleTaskHandle CurvedToView(UI::Header::HeaderViewType view, ItemType countedType, engine::Vector2 sizeDelta,
                                  const Sprite& icon, std::int32_t amount, engine::Vector3 startPosition,
                                  bool setHeaderViewValue);
  Sprite IconOf(ItemType type) const;
};

}  // namespace Velmora::Particles
