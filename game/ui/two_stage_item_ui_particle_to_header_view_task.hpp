#pragma once
// TwoStageItemUIParticleToHeaderViewTask: the authored factory of two-stage
// reward flights (one large icon to a target, then a burst to a header view).
// Its curves are authored; the references are stored by Init before every
// flight and only read while building it.

#include <cstdint>

#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/ease.hpp"
#include "game/ui/game_header_controller.hpp"
#include "game/ui/particle_task_base.hpp"
#include "kit/data/item.hpp"
#include "kit/data/item_so.hpp"
#include "kit/ui/item_ui_spawner.hpp"

namespace Velmora::Particles {

class TwoStageItemUIParticleToHeaderViewTask {
 public:
  using Sprite = ZIDeroRor::Data::Sprite;
  static constexpr std::int32_t kMaxIcons = 12;

  engine::AnimationCurve easingX;
  engine::AnimationCurve easingY;

  void Init(const ZIDeroRor::Data::ItemSO* itemSoConfig, UI::Header::GameHeaderController* gameHeaderController,
            engine::Transform* particleContainer, ZIDeroRor::UI::ItemUISpawner* itemUISpawner);
  // Coins fly up to 12 icons of 100 to the coin view; a star or a heart one of
  // 150 to its view; anything else up to 12 of 150 to the coin view.
  ParticleTaskHandle CreateTask(ZIDeroRor::Data::ItemType itemType, engine::Vector3 startPosition,
                                engine::Transform* targetTransform, std::int32_t spawnAmount, std::int32_t totalValue,
                                bool setHeaderViewValue, bool isShowAmountText);

  // The variants: `amount` icons of `sizeDelta` by way of `targetTransform`
  // to a header view, `totalValue` the large icon's number.
  // To the coin view, spread 100; counts the coins up by `amount` when asked.
  ParticleTaskHandle CreateTwoStageCoinParticleToHeaderView(engine::Vector2 sizeDelta, const Sprite& icon,
                                                            std::int32_t amount, engine::Vector3 startPosition,
                                                            engine::Transform* targetTransform, std::int32_t totalValue,
                                                            bool setHeaderViewValue, bool isShowAmountText);
  // To the star view, spread 100; counts the stars up by `amount` when asked.
  ParticleTaskHandle CreateTwoStageStarParticleToHeaderView(engine::Vector2 sizeDelta, const Sprite& icon,
                                                            std::int32_t amount, engine::Vector3 startPosition,
                                                            engine::Transform* targetTransform, std::int32_t totalValue,
                                                            bool setHeaderViewValue, bool isShowAmountText);
  // To the lives view, spread 80; the view holds still during the flight.
  ParticleTaskHandle CreateTwoStageHeartParticleToHeaderView(engine::Vector2 sizeDelta, const Sprite& icon,
                                                             std::int32_t amount, engine::Vector3 startPosition,
                                                             engine::Transform* targetTransform, std::int32_t totalValue,
                                                             bool isShowAmountText);
  // To the coin view, spread 120, nothing counted; logs the icon.
  ParticleTaskHandle CreateTwoStageMiscParticleToHeaderView(engine::Vector2 sizeDelta, const Sprite& icon,
                                                            std::int32_t amount, engine::Vector3 startPosition,
                                                            engine::Transform* targetTransform, std::int32_t totalValue,
                                                            bool isShowAmountText);

 private:
  struct Flight {
    engine::Vector2 sizeDelta;
    Sprite icon;
    std::int32_t icons = 0;
    float spread = 0;
    UI::Header::HeaderViewType view{};
  };
  ParticleTaskHandle Create(const Flight& flight, engine::Vector3 startPosition, engine::Transform* targetTransform,
                            std::int32_t totalValue, bool isShowAmountText,
                            const std::function<void(ParticleItemUITaskParams&, GameHeaderMiscView*)>& startAction);
  std::function<void(ParticleItemUITaskParams&, GameHeaderMiscView*)> CountUpWhen(bool setHeaderViewValue,
                                                                                   ZIDeroRor::Data::ItemType type,
                                                                                   std::int32_t amount) const;

  UI::Header::GameHeaderController* _gameHeaderController = nullptr;
  const ZIDeroRor::Data::ItemSO* _itemSoConfig = nullptr;
  ZIDeroRor::UI::ItemUISpawner* _itemUISpawner = nullptr;
  engine::Transform* _particleContainer = nullptr;
};

}  // namespace Velmora::Particles
