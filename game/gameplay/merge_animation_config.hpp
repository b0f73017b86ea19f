#pragma once
// The timings, offsets and eases of the merge animation. Durations in
// seconds, distances in world units; the values below are the code defaults.

#include "engine/tween/ease.hpp"

namespace Velmora::Gameplay {

struct MergeAnimationConfig {
  float LiftDuration = 0.1f;
  float UpOffset = 0.7f;
  float SideCarHeightMultiplier = 0.7f;
  engine::Ease LiftEaseType = engine::Ease::Linear;
  float GlowIntensity = 1.3f;
  float GlowDuration = 0.08f;
  float LeanAngle = 15;
  float LeanDuration = 0.07f;
  engine::Ease LeanEaseType = engine::Ease::OutQuad;
  float MiddleCarDelay = 0.07f;
  float MiddleCarScaleUp = 1.2f;
  float MiddleCarScaleUpDuration = 0.1f;
  engine::Ease MiddleCarScaleEase = engine::Ease::OutBack;
  float SideCarStretchScale = 1.1f;
  float SideCarStretchDuration = 0.03f;
  float SideCarMoveDuration = 0.1f;
  float SideCarRotateScaleDuration = 0.13f;
  float SideCarFinalScale = 0.5f;
  engine::Ease SideCarMoveEase = engine::Ease::InQuad;
  engine::Ease SideCarRotateScaleEase = engine::Ease::InQuad;
  engine::Ease SideCarStretchEase = engine::Ease::OutQuad;
  float MergePointOffset = 0.05f;
  float CleanupFinalScale = 0.5f;
  float CleanupDuration = 0.2f;
  engine::Ease CleanupEase = engine::Ease::InBack;
  // Carried for the authored asset; the animation does not read them.
  float HapticPulseDelay = 0.03f;
  float ExplosionPeakDuration = 0.07f;
};

}  // namespace Velmora::Gameplay
