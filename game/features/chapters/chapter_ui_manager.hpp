#pragma once
// ChapterUIManager: the chapter widget of the home screen: the chapter's home
// background, "Chapter N", a progress bar with "won/total" and the gift box
// of the chapter's reward. Once the remote values are in, its Init starts the
// chapters' first display; the chapter manager then drives its bar and, after
// a win that completes a chapter, its completed-popup sequence (shine, gift
// box shake, the popup with the gift box flying in, the bar emptied for the
// new chapter), which ends when the popup has closed.
// It owns nothing but its template's children and the popup it showed first
// (kept by the UI manager, referenced here).

#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/graphics.hpp"
#include "game/features/chapters/chapter_img_config.hpp"
#include "game/ui/home_widgets.hpp"
#include "kit/data/item.hpp"

namespace Velmora::Features::Chapters {

class PopupChapterCompleted;

class ChapterUIManager : public UI::HomeChapterWidget {
 public:
  static constexpr const char* kGiftBoxShakeId = "ChapterGiftBoxShake";
  static constexpr float kBarWidth = 400;

  // Authored.
  engine::Image* homeBackground = nullptr;
  engine::Image* progressSlider = nullptr;  // drawn by its width: kBarWidth at a full bar
  engine::Image* giftBox = nullptr;
  engine::Text* chapterTxt = nullptr;
  engine::Text* progressTxt = nullptr;
  engine::ParticleSystem* progressShiny = nullptr;

  void Init() override;
  int CurrentChapter() const override;
  void InitAfterFetchRemoteConfig();

  float FillAmount() const { return fill_; }
  engine::Task<void> AnimateProgress(float index, float duration, int currentLevel, int totalLevel);
  engine::Task<void> ResetProgress(float duration, int totalLevel);
  void UpdateChapterScreenHome(const ChapterImgInfo* chapter);
  void SetTempReward(std::optional<std::vector<ZIDeroRor::Data::Item>> items) { tempRewards = std::move(items); }
  engine::Task<void> PlayGiftBoxAnimation();
  engine::Task<void> ShowChapterCompletedPopup();

 protected:
  void OnDestroy() override;

 private:
  void SetFill(float fill);
  engine::Task<void> TweenFill(float to, float duration);

  engine::Vector3 tempPos;
  engine::Handle<PopupChapterCompleted> popupChapterCompleted;
  std::optional<std::vector<ZIDeroRor::Data::Item>> tempRewards;
  float fill_ = 0;
  bool waitingForRemote_ = false;
  bool inited_ = false;
  unsigned long long remoteHandler_ = 0;
};

}  // namespace Velmora::Features::Chapters
