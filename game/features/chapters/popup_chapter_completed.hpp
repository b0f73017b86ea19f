#pragma once
// PopupChapterCompleted: the popup of a chapter completed after a win. The
// chapter widget shows it, hands it the chapter's reward and flies its gift
// box in; then the frame with the new chapter's picture, name ("Chapter N")
// and levels ("Level L-M") arrives, the rewards show and input is free. A tap
// on the background (only once the frame has arrived) plays the 2.6 s closing
// animation with input blocked; 2.1 s in, the home screen turns to the new
// chapter; at its end the popup hides, broadcasting BackHome, and
// WaitForCloseAsync completes. Destroyed before it closed, it gives the input
// back and completes WaitForCloseAsync, so no chapter sequence waits forever.
// Made once from its template by the UI manager and kept; its reward views
// are its own children.

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/template.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/tasks/completion_source.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "game/ui/game_header_settings.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/data/item.hpp"
#include "kit/data/item_so.hpp"
#include "kit/ui/base_popup.hpp"
#include "kit/ui/item_ui.hpp"

namespace Velmora::Features::Chapters {

class PopupChapterCompleted : public ZIDeroRor::UI::BasePopup {
 public:
  static constexpr const char* kGiftBoxFlightId = "ChapterGiftBoxFlight";
  static constexpr const char* kFrameArrivalId = "ChapterFrameArrival";
  static constexpr const char* kClosingId = "ChapterClosing";
  // The closing animation's length and the moment the home turns to the new chapter.
  static constexpr float kClosingSeconds = 2.6f;
  static constexpr float kBackgroundChangeSeconds = 2.1f;

  MulticastEvent<> OnClose;

  // Authored.
  engine::Button* blackBgImg = nullptr;
  engine::Image* frameBgImg = nullptr;
  engine::Image* tempBgImg = nullptr;
  engine::Image* lightImg = nullptr;
  engine::Transform* spawnPlace = nullptr;
  engine::Text* continueTxt = nullptr;
  engine::Text* unlockChapterTxt = nullptr;
  engine::Text* chapterNameTxt = nullptr;
  engine::Text* chapterInfoTxt = nullptr;
  engine::Vector3 frameBgInitScale{0.2f, 0.2f, 1};
  std::vector<engine::ParticleSystem*> particles;
  engine::Image* giftBox = nullptr;
  engine::Template<ZIDeroRor::UI::ParticleItemUI> itemPf;
  engine::GameObject* rewardSpawnParent = nullptr;
  std::shared_ptr<const ZIDeroRor::Data::ItemSO> itemSO;

  void Init() override;
  void Show(std::any data) override;
  void Hide() override;

  void InitRewards(const std::optional<std::vector<ZIDeroRor::Data::Item>>& rewards);
  engine::Task<void> MoveGiftBox(engine::Vector3 spawnPos);
  // Completes at the next OnClose (or when the popup goes).
  engine::Task<void> WaitForCloseAsync();
  void ButtonContinueClicked();

  bool CanClick() const { return canClick; }
  const std::vector<engine::Handle<ZIDeroRor::UI::ParticleItemUI>>& RewardViews() const { return listItemSpawned; }

 protected:
  void RegisterButtons() override;
  void OnDestroy() override;

 private:
  void SetTextsActive(bool active);
  engine::Task<void> InitFrameChapter();
  void PlayClosingAnimation();
  void CompleteCloseWaiters();
  void SetBlocked(bool blocked);

  engine::Image* blackImg = nullptr;
  UI::Header::GameHeaderSettings headerSettings;
  engine::Vector3 frameBgInitTransform;
  engine::Vector2 frameBgInitSizeDelta;
  engine::Vector2 frameBgStartAnchored;
  engine::Vector3 giftBoxSpawnPos;
  std::vector<engine::Handle<ZIDeroRor::UI::ParticleItemUI>> listItemSpawned;
  std::vector<engine::CompletionSource<void>> closeWaiters_;
  bool canClick = false;
  bool blocking_ = false;
};

}  // namespace Velmora::Features::Chapters
