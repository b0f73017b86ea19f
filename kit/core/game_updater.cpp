/*
 * Raises the per-frame event before adding up frame time, so its listeners run ahead of the
 * interval's.
 */
#include "kit/core/game_updater.hpp"

#include "engine/time/time.hpp"

void GameUpdater::Update() {
  OnTick.Invoke();
  m_Elapsed += engine::Time::deltaTime();
  if (m_Elapsed > m_TickInterval) {
    m_Elapsed = 0;
    OnSecondTick.Invoke();
  }
}

void GameUpdater::OnDestroy() {
  OnTick.Clear();
  OnSecondTick.Clear();
}
