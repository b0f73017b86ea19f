/*
 * Flies reward views from the chest to cells of a grid whose places are measured beforehand.
 * SetupRewards creates the views and temporary cells, then stores the cell centres in tempPos;
 * ShowRewardAndRunAnim pairs itemSpawn and tempPos by index, so both must keep the order of the
 * rewards. ClearItemSpawn empties both lists and advances setups_, which ends a setup still
 * waiting for a frame.
 */
#include "game/ui/popup_open_gift_reward.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/ui_raycast.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tween/tweens.hpp"

namespace Velmora::UI {

namespace {

// Where the grid laid the cell out, on the screen the popup's canvas covers.
engine::Vector3 CellCentre(const engine::RectTransform& cell) {
  // A cell at x 100 with width 80 has its centre at x 140.
  const engine::Rect rect = engine::ScreenRectOf(cell);
  return {rect.x + rect.width / 2, rect.y + rect.height / 2, 0};
}

}  // namespace

void PopupOpenGiftReward::Init() {
  BasePopup::Init();
  if (closeBtn != nullptr) {
    // The listener holds the popup weakly, so a click that comes after its destruction does
    // nothing.
    engine::Handle<PopupOpenGiftReward> self(this);
    closeBtn->onClick.AddListener([self] {
      if (PopupOpenGiftReward* alive = self.get()) alive->CloseButton();
    });
  }
  itemSpawn.clear();
  tempPos.clear();
}

void PopupOpenGiftReward::Show(std::any data) {
  const auto* param = std::any_cast<OpenGiftPopupParam>(&data);
  if (param == nullptr) {
    engine::Log::Error("PopupOpenGiftReward shown without its OpenGiftPopupParam");
    return;
  }
  // SetupRewards takes the list by value, so the coroutine keeps its own copy across frames while
  // data is moved away on the next step.
  SetupRewards(param->Rewards).Forget();
  BasePopup::Show(std::move(data));
  if (m_ChestAnimator != nullptr) {
    m_ChestAnimator->Rebind();
    m_ChestAnimator->SetEnabled(true);
  }
}

engine::Task<void> PopupOpenGiftReward::SetupRewards(std::vector<ZIDeroRor::Data::Item> rewards) {
  // Each run remembers its own number. If it differs after a yield, the run ends without writing
  // tempPos or switching the grid off.
  const int setup = ++setups_;
  std::vector<engine::Handle<engine::GameObject>> placeholders;
  for (const ZIDeroRor::Data::Item& reward : rewards) {
    if (m_ItemSO && m_ItemUITemplate) {
      ZIDeroRor::UI::ParticleItemUI* view = engine::Instantiate(m_ItemUITemplate, m_TempHolderTF);
      view->transform().localScale = {0, 0, 0};
      view->Init(m_ItemSO->GetRewardSprite(reward.Type), m_ItemSO->GetAmountItem(reward), {});
      itemSpawn.emplace_back(view);
    }
    engine::RectTransform* cell = m_PlaceHolderTemplate ? engine::Instantiate(m_PlaceHolderTemplate, m_HolderTF) : nullptr;
    engine::GameObject* placeholder = cell != nullptr ? &cell->gameObject() : nullptr;
    if (gridLayout != nullptr) gridLayout->RebuildLayout();
    co_await engine::Yield();
    if (setup != setups_) co_return;
    placeholders.emplace_back(placeholder);
  }
  // The grid goes off before the cells are removed, so it cannot rearrange what remains or the
  // views that later join the same parent. Centres are read only now because each added cell may
  // shift the earlier ones.
  if (gridLayout != nullptr) gridLayout->SetEnabled(false);
  for (const engine::Handle<engine::GameObject>& held : placeholders) {
    engine::GameObject* placeholder = held.get();
    // A missing cell still adds a zero vector, which keeps later positions at their reward's
    // index.
    tempPos.push_back(placeholder != nullptr ? CellCentre(*placeholder->rectTransform()) : engine::Vector3{});
    if (placeholder != nullptr) engine::DestroyImmediate(placeholder);
  }
}

void PopupOpenGiftReward::ShowRewardAndRunAnim() {
  // Bounded by both lists: while tempPos is still empty, nothing flies.
  for (std::size_t i = 0; i < itemSpawn.size() && i < tempPos.size(); ++i) {
    ZIDeroRor::UI::ParticleItemUI* view = itemSpawn[i].get();
    if (view == nullptr) continue;
    // The view grows to full size in 0.5 s, half of its 1 s flight. Both tweens carry the view as
    // target so that ClearItemSpawn can kill them together.
    engine::Tweens::Scale(view->transform(), 1.0f, 0.5f).SetTarget(view);
    engine::Handle<ZIDeroRor::UI::ParticleItemUI> held(view);
    engine::Handle<PopupOpenGiftReward> self(this);
    engine::Tweens::Move(view->transform(), tempPos[i], 1.0f).SetTarget(view).OnComplete([held, self] {
      ZIDeroRor::UI::ParticleItemUI* arrived = held.get();
      PopupOpenGiftReward* popup = self.get();
      if (arrived == nullptr || popup == nullptr) return;
      arrived->gameObject().SetParent(popup->m_HolderTF);
      arrived->ActiveItemObject();
    });
  }
}

void PopupOpenGiftReward::CloseButton() {
  Hide();
  ClearItemSpawn();
  // The next setup measures its cells through this layout, so it has to be running again.
  if (gridLayout != nullptr) gridLayout->SetEnabled(true);
}

void PopupOpenGiftReward::ClearItemSpawn() {
  ++setups_;
  for (const engine::Handle<ZIDeroRor::UI::ParticleItemUI>& item : itemSpawn) {
    if (ZIDeroRor::UI::ParticleItemUI* view = item.get()) {
      // Tweens are killed first so that none goes on driving a destroyed view.
      engine::Tweens::KillTarget(view);
      engine::Destroy(&view->gameObject());
    }
  }
  itemSpawn.clear();
  tempPos.clear();
}

}  // namespace Velmora::UI
