/*
 * Drives the home screen's chapter widget from the first display to the end of a completed
 * chapter's sequence. Init links the widget to the chapter manager and starts the display once the
 * remote values are ready, at once or through a one-time handler. Bar changes pass through
 * TweenFill and SetFill, which keep fill_ and the drawn width in step. ShowChapterCompletedPopup
 * hands the rewards set beforehand in tempRewards to the popup and relies on the rest position
 * that InitAfterFetchRemoteConfig stored for the gift box.
 */
#include "game/features/chapters/chapter_ui_manager.hpp"

#include <algorithm>
#include <string>

#include "engine/core/transform.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tween/tweens.hpp"
#include "game/features/chapters/chapter_manager.hpp"
#include "game/features/chapters/popup_chapter_completed.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::Chapters {

namespace {

ChapterManager* Chapters() { return ChapterManager::HasInstance() ? ChapterManager::Instance() : nullptr; }

}  // namespace

// A second call returns early, so neither the handler nor the first display is set up twice. The
// manager gets its handle before the wait for the remote values, so the widget can be reached in
// the meantime.
void ChapterUIManager::Init() {
  if (inited_) return;
  inited_ = true;
  if (ChapterManager* chapters = Chapters()) chapters->chapterUIManager = engine::Handle<ChapterUIManager>(this);
  QDRemoteConfig* remote = QDRemoteConfig::HasInstance() ? QDRemoteConfig::Instance() : nullptr;
  // With no remote config service there is nothing to wait for, and the display starts right away.
  if (remote == nullptr || remote->IsInitialized) {
    InitAfterFetchRemoteConfig();
    return;
  }
  waitingForRemote_ = true;
  remoteHandler_ = QDRemoteConfig::OnCompleteFetchData.Add(std::function<void()>([this] {
    // Removed on its first run, so that a later fetch does not start the first display again.
    QDRemoteConfig::OnCompleteFetchData.Remove(remoteHandler_);
    waitingForRemote_ = false;
    InitAfterFetchRemoteConfig();
  }));
}

void ChapterUIManager::OnDestroy() {
  // The handler captures a bare this, so it must not stay registered after the widget is gone.
  if (waitingForRemote_) QDRemoteConfig::OnCompleteFetchData.Remove(remoteHandler_);
  waitingForRemote_ = false;
  engine::Tweens::Kill(std::string(kGiftBoxShakeId));
}

int ChapterUIManager::CurrentChapter() const {
  const ChapterManager* chapters = Chapters();
  return chapters != nullptr ? chapters->GetCurrentChapter() : 0;
}

void ChapterUIManager::InitAfterFetchRemoteConfig() {
  if (ChapterManager* chapters = Chapters()) chapters->ChapterUISpawned().Forget();
  // The rest position is recorded once here; each shake starts from it and not from wherever the
  // box happens to be.
  if (giftBox != nullptr) tempPos = giftBox->gameObject().transform().localPosition;
  tempRewards = std::vector<ZIDeroRor::Data::Item>{};
}

void ChapterUIManager::SetFill(float fill) {
  fill_ = fill;
  // The bar is drawn by width: a fill of 0.25 gives 100 of the 400 units.
  if (progressSlider != nullptr)
    if (engine::RectTransform* rect = progressSlider->gameObject().rectTransform()) rect->sizeDelta.x = fill * kBarWidth;
}

engine::Task<void> ChapterUIManager::TweenFill(float to, float duration) {
  // Named, not temporaries of the co_await: the compiler mishandles those.
  const engine::Handle<ChapterUIManager> self(this);
  // The tween starts from the present fill_, so a new animation continues where the bar stands.
  // Both callbacks test the handle because the tween can still run after the widget is destroyed.
  engine::Tween fill = engine::Tweens::To([self] { return self ? self->fill_ : 0.0f; },
                                          [self](float value) {
                                            if (self) self->SetFill(value);
                                          },
                                          to, duration);
  fill.SetTarget(this);
  engine::Task<void> done = fill.AwaitCompletion();
  co_await std::move(done);
}

engine::Task<void> ChapterUIManager::AnimateProgress(float index, float duration, int currentLevel, int totalLevel) {
  // The clamp keeps the bar within its frame, so an index of 1.2 fills it to 1. The text changes
  // only after the bar has arrived, whereas ResetProgress changes it before the bar moves.
  co_await TweenFill(std::clamp(index, 0.0f, 1.0f), duration);
  if (progressTxt != nullptr) progressTxt->text = std::to_string(currentLevel) + "/" + std::to_string(totalLevel);
}

engine::Task<void> ChapterUIManager::ResetProgress(float duration, int totalLevel) {
  if (progressTxt != nullptr) progressTxt->text = "0/" + std::to_string(totalLevel);
  co_await TweenFill(0, duration);
}

void ChapterUIManager::UpdateChapterScreenHome(const ChapterImgInfo* chapter) {
  if (chapter != nullptr && homeBackground != nullptr) homeBackground->sprite = chapter->spriteHome;
  if (chapterTxt != nullptr) chapterTxt->text = "Chapter " + std::to_string(CurrentChapter());
}

engine::Task<void> ChapterUIManager::PlayGiftBoxAnimation() {
  if (giftBox == nullptr) co_return;
  // An earlier shake has to stop before the position is restored, or it could move the box away
  // again.
  engine::Tweens::Kill(std::string(kGiftBoxShakeId));
  engine::Transform& box = giftBox->gameObject().transform();
  box.localPosition = tempPos;
  giftBox->color = engine::Color::white();
  engine::Tween shake = engine::Tweens::ShakePosition(box, 0.5f, engine::Vector3{15, 0, 0}, 10, 90, true);
  shake.SetId(std::string(kGiftBoxShakeId));
  engine::Task<void> done = shake.AwaitCompletion();
  co_await std::move(done);
}

engine::Task<void> ChapterUIManager::ShowChapterCompletedPopup() {
  if (progressShiny != nullptr) {
    progressShiny->Play();
    // The duration is in seconds and the delay in milliseconds: 0.5 becomes 500.
    co_await engine::Delay(static_cast<int>(progressShiny->main.duration * 1000));
  }
  co_await PlayGiftBoxAnimation();
  using ZIDeroRor::UI::BaseUIManager;
  // The handle is empty before the first completed chapter, and then the popup comes from the UI
  // manager. Later calls show the same popup again directly.
  PopupChapterCompleted* popup = popupChapterCompleted.get();
  if (popup == nullptr) {
    BaseUIManager* ui = BaseUIManager::Existing();
    if (ui == nullptr) co_return;
    popup = co_await ui->ShowPopup<PopupChapterCompleted>();
    if (popup == nullptr) co_return;
    popupChapterCompleted = engine::Handle<PopupChapterCompleted>(popup);
  } else {
    popup->Show({});
  }
  // The popup is waited for from here on, so a close during the flight is seen.
  engine::Task<void> closed = popup->WaitForCloseAsync();
  popup->InitRewards(tempRewards);
  // Read before the box is hidden, as the flight starts where the widget's own box stood. The
  // widget's box stays hidden while the popup moves its box, so the player does not see two.
  const engine::Vector3 from = giftBox != nullptr ? giftBox->gameObject().transform().position() : engine::Vector3{};
  if (giftBox != nullptr) giftBox->gameObject().SetActive(false);
  co_await popup->MoveGiftBox(from);
  // Looked up after the waits, since the manager may have changed or gone meanwhile; without one
  // the text reads "0/0".
  const ChapterManager* chapters = Chapters();
  const int levels = chapters != nullptr ? chapters->GetLevelInChapter() : 0;
  if (giftBox != nullptr) giftBox->gameObject().SetActive(true);
  // Not awaited: the bar empties behind the open popup, and the sequence ends with the popup's
  // close, not with the bar.
  ResetProgress(1.0f, levels).Forget();
  co_await std::move(closed);
}

}  // namespace Velmora::Features::Chapters
