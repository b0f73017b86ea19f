#include "game/features/chapters/chapter_manager.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/saturating.hpp"
#include "engine/tasks/awaitables.hpp"
#include "game/features/chapters/chapter_rules.hpp"
#include "game/features/chapters/chapter_ui_manager.hpp"
#include "game/gameplay/level_events.hpp"
#include "kit/core/listener.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Features::Chapters {

namespace {

using ZIDeroRor::Data::UserDataManager;
using ZIDeroRor::UI::BaseUIManager;

UserDataManager* Users() { return UserDataManager::HasInstance() ? UserDataManager::Instance() : nullptr; }

// Holds the input for a chapter sequence and gives it back however the
// sequence ends: done, failed, or its frame destroyed with the manager.
class InputHold {
 public:
  InputHold() { Set(true); }
  ~InputHold() { Set(false); }
  InputHold(const InputHold&) = delete;
  InputHold& operator=(const InputHold&) = delete;

 private:
  static void Set(bool blocked) {
    if (BaseUIManager* ui = BaseUIManager::Existing()) ui->Block(blocked);
  }
};

}  // namespace

void ChapterManager::Awake() {
  SingletonComponent::Awake();
  Gameplay::LevelQueries::ChapterThemeInUse = []() -> std::optional<Gameplay::ChapterTheme> {
    if (!HasInstance()) return std::nullopt;
    const ChapterImgInfo* art = Instance()->GetChapterImgInfo();
    if (art == nullptr) return std::nullopt;
    return Gameplay::ChapterTheme{art->spriteInGame, art->spriteBgIngame};
  };
}

engine::Task<void> ChapterManager::OnInited() {
  co_await SingletonComponent::OnInited();
  co_await ZIDeroRor::Data::InitAndLoad(data);
  loaded_ = true;
  dictChapterInfos.clear();
  if (config)
    for (const ChapterInfo& row : config->chapterInfos) dictChapterInfos[row.chapter] = row;
  dictChapterImgInfos.clear();
  if (chapterImgConfig)
    for (const ChapterImgInfo& row : chapterImgConfig->chapterImgInfos) dictChapterImgInfos[row.chapter] = row;
  musicHandler_ = onChapterCompleted.Add(std::function<void()>([this] { OnChapterCompleted_UpdateMusic(); }));
  Gameplay::LevelEvents::OnWinProgress.Add(Listener(this, &ChapterManager::OnWin_AddChapterProgress));
}

void ChapterManager::OnDestroy() {
  Gameplay::LevelEvents::OnWinProgress.Remove(Listener(this, &ChapterManager::OnWin_AddChapterProgress));
  onChapterCompleted.Remove(musicHandler_);
  SingletonComponent::OnDestroy();
}

float ChapterManager::Fill(int levels) const {
  return levels > 0 ? static_cast<float>(data->CurrentChapterProgress) / static_cast<float>(levels) : 0.0f;
}

void ChapterManager::OnWin_AddChapterProgress() {
  CheckAndUpdataOldData();
  data->CurrentChapterProgress = engine::AddToBalance(data->CurrentChapterProgress, 1);
  Save();
}

engine::Task<void> ChapterManager::IncreaseChapterProgress() {
  InputHold hold;
  const int levels = GetLevelInChapter();
  if (ChapterUIManager* widget = chapterUIManager.get())
    co_await widget->AnimateProgress(Fill(levels), 1.0f, data->CurrentChapterProgress, levels);
  if (!CheckChapterCompleted()) co_return;
  co_await CompletedChapterAsync(true);
}

engine::Task<void> ChapterManager::CompletedChapterAsync(bool playAnim) {
  InputHold hold;
  const std::optional<std::vector<Item>> rewards = AdvanceAndClaim(ChapterCount());
  engine::Log::Info("<color=yellow> ========> claim chapter rewards <====== </color>");
  if (ChapterUIManager* widget = chapterUIManager.get()) widget->SetTempReward(rewards);
  if (GetChapterInfo() == nullptr || !playAnim) co_return;
  onChapterCompleted.Invoke();
  if (ChapterUIManager* widget = chapterUIManager.get()) co_await widget->ShowChapterCompletedPopup();
  ListenerManager::Instance().Broadcast(ListenType::UpdateIngameChapterTheme);
}

engine::Task<void> ChapterManager::ChapterUISpawned() {
  InputHold hold;
  CheckAndUpdataOldData();
  ChapterUIManager* widget = chapterUIManager.get();
  if (!CheckChapterCompleted()) {
    const int levels = GetLevelInChapter();
    if (widget != nullptr) co_await widget->AnimateProgress(Fill(levels), 1.0f, data->CurrentChapterProgress, levels);
    ChangeBackgroundChapter();
    co_return;
  }
  // Completed outside a win: the replays already begin at the last chapter.
  AdvanceAndClaim(ChapterCount() - 1);
  engine::Log::Info("<color=yellow> ========>Enter game and claim chapter rewards <====== </color>");
  if (GetChapterInfo() == nullptr) co_return;
  widget = chapterUIManager.get();
  if (widget != nullptr) co_await widget->ResetProgress(0.1f, GetLevelInChapter());
  ChangeBackgroundChapter();
  ListenerManager::Instance().Broadcast(ListenType::UpdateIngameChapterTheme);
}

std::optional<std::vector<Item>> ChapterManager::AdvanceAndClaim(int drawFrom) {
  // The next chapter and its reward are one commit.
  auto commit = ZIDeroRor::Data::data_store::Together();
  std::optional<std::vector<Item>> rewards = GetChapterRewardItems(Rules::ProgressKey(*data));
  IncreaseCurrentChapter();
  if (data->CurrentChapter > drawFrom) SetCachedRandomChapter();
  ClaimRewards(rewards);
  return rewards;
}

bool ChapterManager::CheckChapterCompleted() const {
  const auto row = dictChapterInfos.find(Rules::ProgressKey(*data));
  const int levels = row != dictChapterInfos.end() ? row->second.levelInChapter : 0;
  return levels > 0 && data->CurrentChapterProgress >= levels;
}

int ChapterManager::GetLevelInChapter() const {
  const int key = Rules::ProgressKey(*data);
  const auto row = dictChapterInfos.find(key);
  if (row != dictChapterInfos.end()) return row->second.levelInChapter;
  engine::Log::Error("Cannot find level in chapter for chapter: " + std::to_string(key));
  return 0;
}

std::optional<std::vector<Item>> ChapterManager::GetChapterRewardItems(int chapter) const {
  const int key = chapter == 0 ? data->CurrentChapter : chapter;
  const auto row = dictChapterInfos.find(key);
  if (row != dictChapterInfos.end()) return row->second.itemsReward;
  engine::Log::Error("Cannot find reward for chapter: " + std::to_string(key));
  return std::nullopt;
}

const ChapterInfo* ChapterManager::GetChapterInfo() const {
  const int key = Rules::DisplayKey(*data, ChapterCount());
  const auto row = dictChapterInfos.find(key);
  if (row != dictChapterInfos.end()) return &row->second;
  engine::Log::Error("Cannot find ChapterInfo for chapter: " + std::to_string(key));
  return nullptr;
}

const ChapterImgInfo* ChapterManager::GetChapterImgInfo() const {
  const int key = Rules::DisplayKey(*data, ChapterCount());
  const auto row = dictChapterImgInfos.find(key);
  if (row != dictChapterImgInfos.end()) return &row->second;
  engine::Log::Error("Cannot find img for chapter: " + std::to_string(key));
  return nullptr;
}

void ChapterManager::ClaimItem() { ClaimRewards(GetChapterRewardItems(Rules::ProgressKey(*data))); }

void ChapterManager::ClaimRewards(const std::optional<std::vector<Item>>& rewards) {
  auto commit = ZIDeroRor::Data::data_store::Together();
  if (!rewards) return;
  if (UserDataManager* users = Users()) users->Claim(*rewards);
}

void ChapterManager::SetUIReward() {
  if (ChapterUIManager* widget = chapterUIManager.get())
    widget->SetTempReward(GetChapterRewardItems(Rules::ProgressKey(*data)));
}

void ChapterManager::IncreaseCurrentChapter() {
  data->CurrentChapter = engine::AddToBalance(data->CurrentChapter, 1);
  data->CurrentChapterProgress = 0;
  Save();
}

int ChapterManager::SetCachedRandomChapter() {
  const int drawn = Rules::DrawReplayChapter(ChapterCount(), data->CachedRandomChapter,
                                             [](int min, int max) { return engine::Random::Range(min, max); });
  data->CachedRandomChapter = drawn;
  Save();
  return drawn;
}

void ChapterManager::SetCurrentProgress(int value) {
  data->CurrentChapterProgress = value;
  Save();
}

void ChapterManager::ChangeBackgroundChapter() {
  if (ChapterUIManager* widget = chapterUIManager.get()) widget->UpdateChapterScreenHome(GetChapterImgInfo());
}

void ChapterManager::CheckAndUpdataOldData() {
  if (!config || !data) {
    engine::Log::Error("Error! Can't get chapter config or data!!");
    return;
  }
  if (data->UpdateUserDataStatus) return;
  data->UpdateUserDataStatus = true;
  UserDataManager* users = Users();
  data->CurrentChapter = users != nullptr ? std::max(1, users->CurrentChapter()) : data->CurrentChapter;
  const int level = users != nullptr ? users->CurrentLevel() : 1;
  data->CurrentChapterProgress = Rules::MigratedProgress(config->chapterInfos, data->CurrentChapter, level);
  // An older record past every configured chapter plays a replay at once,
  // so its chapter has a level count.
  if (data->CurrentChapter > ChapterCount() && data->CachedRandomChapter <= 0) SetCachedRandomChapter();
  Save();
}

int ChapterManager::TotalLevelsUntilCurrentChapter(int chapter) const {
  return config ? Rules::TotalLevelsUntil(config->chapterInfos, chapter) : 0;
}

void ChapterManager::Save() {
  if (!loaded_) {
    engine::Log::Warning("[ChapterManager] The chapter record is not loaded yet; it is not saved.");
    return;
  }
  data->Save();
}

void ChapterManager::OnChapterCompleted_UpdateMusic() {
  using ZIDeroRor::AudioManager;
  if (!AudioManager::HasInstance()) return;
  AudioManager::Instance()->OnChapterChanged(data->CurrentChapter);
  engine::Log::Info("<color=cyan>Chapter " + std::to_string(data->CurrentChapter) +
                    " completed - Music selection updated</color>");
}

}  // namespace Velmora::Features::Chapters
