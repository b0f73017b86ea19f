/*
 * Runs the popup as a chain of awaited tweens followed by one closing sequence. Init records the
 * frame's rest pose, Show hides the parts and blocks input, and MoveGiftBox awaits the box's
 * flight and then InitFrameChapter, which gives input back and sets canClick. From there a tap
 * leads through PlayClosingAnimation to Hide. The steps share recorded positions: the gift box's
 * rest place is also where the frame starts, so it has to be stored before the frame moves. Hide
 * puts the moved parts back for the next Show.
 */
#include "game/features/chapters/popup_chapter_completed.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "game/features/chapters/chapter_manager.hpp"
#include "game/ui/game_header_builder.hpp"
#include "game/ui/game_header_controller.hpp"
#include "game/ui/game_header_view.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::Chapters {

namespace {

using UI::Header::GameHeaderBuilder;
using UI::Header::GameHeaderController;
using UI::Header::GameHeaderView;
using UI::Header::HeaderViewType;

// Null while there is no header, so callers skip their header step instead of failing.
GameHeaderView* Header() { return GameHeaderView::HasInstance() ? GameHeaderView::Instance() : nullptr; }
ChapterManager* Chapters() { return ChapterManager::HasInstance() ? ChapterManager::Instance() : nullptr; }

// Accepts null, so a part the template leaves unset is skipped.
void SetActive(engine::Component* part, bool active) {
  if (part != nullptr) part->gameObject().SetActive(active);
}

engine::RectTransform* RectOf(engine::Component* part) {
  return part != nullptr ? part->gameObject().rectTransform() : nullptr;
}

}  // namespace

void PopupChapterCompleted::Init() {
  listItemSpawned.clear();
  BasePopup::Init();
  headerSettings = GameHeaderBuilder::Instance()
                       .Coin(false)
                       .Star(false)
                       .ExpandLeft(GameHeaderBuilder::Views({HeaderViewType::Coin, HeaderViewType::Star}))
                       .Build();
  // Read here, before a tween has moved the frame: InitFrameChapter flies to the world position,
  // Hide restores the size, and the closing animation returns to the anchored position.
  if (frameBgImg != nullptr) {
    frameBgInitTransform = frameBgImg->gameObject().transform().position();
    if (engine::RectTransform* rect = RectOf(frameBgImg)) {
      frameBgInitSizeDelta = rect->sizeDelta;
      frameBgStartAnchored = rect->anchoredPosition;
    }
  }
  canClick = false;
  if (blackBgImg != nullptr) blackImg = blackBgImg->gameObject().GetComponent<engine::Image>();
}

void PopupChapterCompleted::RegisterButtons() {
  BasePopup::RegisterButtons();
  if (blackBgImg == nullptr) return;
  // The listener holds a handle rather than this, so a tap that comes after the popup has gone
  // does nothing.
  engine::Handle<PopupChapterCompleted> self(this);
  blackBgImg->onClick.AddListener([self] {
    if (PopupChapterCompleted* alive = self.get()) alive->ButtonContinueClicked();
  });
}

void PopupChapterCompleted::SetBlocked(bool blocked) {
  // Remembered even when there is no UI manager to tell; OnDestroy reads it to learn whether a
  // block is still to be lifted.
  blocking_ = blocked;
  if (ZIDeroRor::UI::BaseUIManager* ui = ZIDeroRor::UI::BaseUIManager::Existing()) ui->Block(blocked);
}

void PopupChapterCompleted::SetTextsActive(bool active) {
  for (engine::Text* text : {continueTxt, unlockChapterTxt, chapterNameTxt, chapterInfoTxt}) SetActive(text, active);
}

void PopupChapterCompleted::Show(std::any data) {
  // Show does not lift this block itself: input comes back at the end of InitFrameChapter, so the
  // caller has to go on to MoveGiftBox.
  SetBlocked(true);
  SetActive(blackImg, false);
  SetActive(frameBgImg, false);
  SetTextsActive(false);
  for (engine::ParticleSystem* effect : particles) SetActive(effect, false);
  BasePopup::Show(std::move(data));
  if (GameHeaderView* header = Header()) header->SwitchHeaderWithAnimation(headerSettings);
}

void PopupChapterCompleted::InitRewards(const std::optional<std::vector<ZIDeroRor::Data::Item>>& rewards) {
  // Old views are cleared even when no new reward comes. The parent stays hidden until
  // InitFrameChapter turns it on, after the frame has landed.
  if (rewardSpawnParent != nullptr) {
    for (std::size_t i = 0; i < rewardSpawnParent->childCount(); ++i) engine::Destroy(rewardSpawnParent->GetChild(i));
    rewardSpawnParent->SetActive(false);
  }
  listItemSpawned.clear();
  if (!rewards) {
    engine::Log::Info("Chapter rewards is null");
    return;
  }
  if (rewardSpawnParent == nullptr || !itemPf || itemSO == nullptr) return;
  for (const ZIDeroRor::Data::Item& item : *rewards) {
    ZIDeroRor::UI::ParticleItemUI* view = engine::Instantiate(itemPf, rewardSpawnParent);
    if (view == nullptr) continue;
    view->Init(item, *itemSO);
    listItemSpawned.emplace_back(view);
  }
}

engine::Task<void> PopupChapterCompleted::MoveGiftBox(engine::Vector3 spawnPos) {
  if (giftBox != nullptr) {
    engine::Transform& box = giftBox->gameObject().transform();
    giftBox->gameObject().SetActive(true);
    // The rest place must be read before the box is put at spawnPos: it is the flight's target,
    // the frame's starting point and the place Hide returns the box to. With these two lines
    // swapped, the flight would start and end at spawnPos.
    giftBoxSpawnPos = box.position();
    box.SetPosition(spawnPos);
    engine::Tweens::Kill(std::string(kGiftBoxFlightId));
    engine::Tween flight = engine::Tweens::Move(box, giftBoxSpawnPos, 0.5f);
    flight.SetEase(engine::Ease::InOutQuad).SetId(std::string(kGiftBoxFlightId));
    engine::Task<void> landed = flight.AwaitCompletion();
    co_await std::move(landed);
  }
  // Runs without a gift box too, because InitFrameChapter is the step that gives input back.
  co_await InitFrameChapter();
}

engine::Task<void> PopupChapterCompleted::InitFrameChapter() {
  SetActive(blackImg, true);
  if (const ChapterManager* chapters = Chapters()) {
    if (chapterNameTxt != nullptr) chapterNameTxt->text = "Chapter " + std::to_string(chapters->GetCurrentChapter());
    const ChapterInfo* info = chapters->GetChapterInfo();
    const int level = ZIDeroRor::Data::UserDataManager::HasInstance()
                          ? ZIDeroRor::Data::UserDataManager::Instance()->CurrentLevel()
                          : 1;
    // Both ends of the range count, hence the minus one below: at level 11, a chapter of 10 levels
    // reads "Level 11-20".
    const int levels = info != nullptr ? info->levelInChapter : 0;
    if (chapterInfoTxt != nullptr)
      chapterInfoTxt->text = "Level " + std::to_string(level) + "-" + std::to_string(level + levels - 1);
    const ChapterImgInfo* art = chapters->GetChapterImgInfo();
    if (art != nullptr && tempBgImg != nullptr) tempBgImg->sprite = art->spriteMiniBackground;
  }
  if (frameBgImg != nullptr) {
    engine::Transform& frame = frameBgImg->gameObject().transform();
    // The frame starts at the gift box's place in its small scale, so it seems to come out of the
    // box. Both tweens are inserted at 0 and so move and grow it together over 0.5 s.
    frame.SetPosition(giftBoxSpawnPos);
    frame.localScale = frameBgInitScale;
    frameBgImg->gameObject().SetActive(true);
    engine::Tweens::Kill(std::string(kFrameArrivalId));
    engine::Sequence arrival = engine::Sequence::Create();
    arrival.Insert(0, engine::Tweens::Move(frame, {frameBgInitTransform.x, frameBgInitTransform.y, 0}, 0.5f)
                          .SetEase(engine::Ease::InOutQuad));
    arrival.Insert(0, engine::Tweens::Scale(frame, 1.0f, 0.5f).SetEase(engine::Ease::InOutQuad));
    arrival.SetId(std::string(kFrameArrivalId));
    engine::Task<void> arrived = arrival.AwaitCompletion();
    co_await std::move(arrived);
  }
  SetTextsActive(true);
  for (engine::ParticleSystem* effect : particles) {
    SetActive(effect, true);
    if (effect != nullptr) effect->Play();
  }
  // Reached only once the arrival has been awaited; until canClick is set, ButtonContinueClicked
  // turns taps away.
  SetBlocked(false);
  canClick = true;
  if (rewardSpawnParent != nullptr) rewardSpawnParent->SetActive(true);
}

void PopupChapterCompleted::ButtonContinueClicked() {
  if (!canClick) return;
  SetActive(giftBox, false);
  if (rewardSpawnParent != nullptr) rewardSpawnParent->SetActive(false);
  // Blocked again for the whole closing animation; its last callback lifts the block.
  SetBlocked(true);
  SetTextsActive(false);
  for (engine::ParticleSystem* effect : particles) {
    if (effect == nullptr) continue;
    effect->Stop();
    effect->Clear();
    SetActive(effect, false);
  }
  PlayClosingAnimation();
}

// The steps add up to 2.6 s: 0.3 + 1.0 + 0.3 for the frame, then 0.5 + 0.5 for the light. A
// missing frame or light is replaced by a pause of equal length, so the callbacks keep their
// moments. Change a duration and its pause together, and kBackgroundChangeSeconds with them.
void PopupChapterCompleted::PlayClosingAnimation() {
  engine::RectTransform* frame = RectOf(frameBgImg);
  engine::Tweens::Kill(std::string(kClosingId));
  engine::Sequence closing = engine::Sequence::Create();
  if (frame != nullptr) {
    // The shake works on a Vector3 while the anchored position has two parts, so these two
    // convert, with z left at 0.
    const auto get = [frame] { return engine::Vector3{frame->anchoredPosition.x, frame->anchoredPosition.y, 0}; };
    const auto set = [frame](engine::Vector3 value) { frame->anchoredPosition = {value.x, value.y}; };
    const engine::Vector2 start = frameBgStartAnchored;
    closing.Append(engine::Tweens::Shake(get, set, 0.3f, {15, 0, 0}, 10, 90).SetEase(engine::Ease::InOutQuad));
    closing.Append(engine::Tweens::Shake(get, set, 1.0f, {30, 0, 0}, 20, 90).SetEase(engine::Ease::InOutQuad));
    closing.Append(engine::Tweens::AnchorPos(*frame, start, 0.3f).SetEase(engine::Ease::InOutQuad));
  } else {
    closing.AppendInterval(1.6f);
  }
  if (lightImg != nullptr) {
    closing.Append(engine::Tweens::Fade(*lightImg, 1, 0.5f).SetEase(engine::Ease::InOutQuad));
    closing.Append(engine::Tweens::Fade(*lightImg, 0, 0.5f).SetEase(engine::Ease::InOutQuad));
  } else {
    closing.AppendInterval(1.0f);
  }
  engine::Handle<PopupChapterCompleted> self(this);
  // At 2.1 s the light has just reached full alpha (1.6 + 0.5), so the swap falls on the brightest
  // moment. The chapter change comes before the handle check and so does not depend on the popup
  // still being there.
  closing.InsertCallback(kBackgroundChangeSeconds, [self] {
    if (ChapterManager* chapters = Chapters()) chapters->ChangeBackgroundChapter();
    if (PopupChapterCompleted* alive = self.get()) {
      SetActive(alive->frameBgImg, false);
      SetActive(alive->blackImg, false);
    }
  });
  closing.AppendCallback([self] {
    if (PopupChapterCompleted* alive = self.get()) {
      alive->SetBlocked(false);
      alive->Hide();
    }
  });
  closing.SetId(std::string(kClosingId)).SetTarget(this);
}

// Also resets the frame, light and gift box. OnClose and the waiters come last, so whoever they
// wake finds the popup hidden and reset.
void PopupChapterCompleted::Hide() {
  // The reward was stored without a count up: the header shows it now.
  if (GameHeaderController::HasInstance()) {
    GameHeaderController::Instance()->UpdateCoin();
    GameHeaderController::Instance()->UpdateStar();
  }
  ListenerManager::Instance().Broadcast(ListenType::BackHome);
  if (GameHeaderView* header = Header()) header->SwitchPreviousHeaderWithAnimation();
  BasePopup::Hide();
  if (giftBox != nullptr) giftBox->gameObject().transform().SetPosition(giftBoxSpawnPos);
  if (engine::RectTransform* frame = RectOf(frameBgImg)) {
    frame->sizeDelta = frameBgInitSizeDelta;
    if (spawnPlace != nullptr) frame->SetPosition(spawnPlace->position());
    frame->localScale = frameBgInitScale;
  }
  if (engine::RectTransform* light = RectOf(lightImg)) light->sizeDelta = {0, 0};
  if (lightImg != nullptr) lightImg->color.a = 0;
  SetActive(frameBgImg, true);
  SetActive(blackImg, true);
  OnClose.Invoke();
  CompleteCloseWaiters();
}

// Each call adds a source of its own, so several callers can wait at once; the copy kept in
// closeWaiters_ completes the task returned here.
engine::Task<void> PopupChapterCompleted::WaitForCloseAsync() {
  engine::CompletionSource<void> closed;
  closeWaiters_.push_back(closed);
  return closed.task();
}

void PopupChapterCompleted::CompleteCloseWaiters() {
  // The list is moved out first, so a wait added while the loop runs goes to the emptied member,
  // for the next close, and does not disturb the iteration.
  std::vector<engine::CompletionSource<void>> waiters = std::move(closeWaiters_);
  closeWaiters_.clear();
  for (engine::CompletionSource<void>& waiter : waiters) waiter.TrySetResult();
}

void PopupChapterCompleted::OnDestroy() {
  // Lifts the block only if this popup still holds one. After a normal Hide there is none, and the
  // waiter list is already empty.
  if (blocking_) SetBlocked(false);
  CompleteCloseWaiters();
  BasePopup::OnDestroy();
}

}  // namespace Velmora::Features::Chapters
