/*
 * Changes the running game on a tester's order. A cheat looks its manager up at the moment of the
 * call and does nothing when the lookup gives null, so the console also works on screens where a
 * feature is absent. Where a value is shown in the header, the cheat changes the record first and
 * refreshes the counter after. The debug tools are built on first use; their handles lie on the
 * scene's CheatTool, so static show and hide calls find the same objects again.
 */
#include "tools/cheat/cheat_tool.hpp"

#include <filesystem>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/io/data_folder.hpp"
#include "engine/io/prefs.hpp"
#include "engine/io/relative_path.hpp"
#include "engine/io/settings.hpp"
#include "engine/platform/screen_capture.hpp"
#include "engine/time/application.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/chapters/chapter_manager.hpp"
#include "game/features/good_delivery/good_delivery_manager.hpp"
#include "game/features/leagues/leagues_manager.hpp"
#include "game/features/master_pass/master_pass_manager.hpp"
#include "game/gameplay/game_manager.hpp"
#include "game/ui/game_header_controller.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/ads_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/notify_message.hpp"

namespace {

using Velmora::Features::MasterPass::MasterPassManager;
using Velmora::UI::Header::GameHeaderController;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;

// A root copy of the template, named after it, kept in `slot`; a missing
// template leaves the slot as it is.
void ShowDebugTool(engine::Handle<engine::GameObject>& slot, const std::string& templateName) {
  // A copy is made only while the slot is empty. Later calls go straight to the activation below,
  // so showing a tool twice still leaves one object.
  if (!slot) {
    if (!engine::Templates::Has(templateName)) return;
    engine::GameObject* copy = engine::Templates::Instantiate(templateName);
    if (copy == nullptr) return;
    copy->transform().localScale = {1, 1, 1};
    copy->SetAsLastSibling();
    // The folder prefix is cut by length: "Templates/FpsMonitor" loses its first 10 characters and
    // the copy is named "FpsMonitor". The template name must therefore begin with
    // kTemplatesFolder.
    copy->SetName(templateName.substr(std::string(CheatTool::kTemplatesFolder).size()));
    slot = copy;
  }
  slot->SetActive(true);
}

// Only deactivates: the handle stays filled, so the next show brings back the same object with its
// state. An empty slot is accepted.
void HideDebugTool(const engine::Handle<engine::GameObject>& slot) {
  if (slot) slot->SetActive(false);
}

// Call it after the record has changed. Without a header nothing is redrawn and the change to the
// record stands.
void RefreshCounters(bool coins, bool stars) {
  GameHeaderController* header = GameHeaderController::Instance();
  if (header == nullptr) return;
  if (coins) header->UpdateCoin();
  if (stars) header->UpdateStar();
}

// A toast, or the log when no UI is up.
void Tell(const std::string& text) {
  if (ZIDeroRor::UI::BaseUIManager* ui = ZIDeroRor::UI::BaseUIManager::Existing())
    ui->ShowNotify<ZIDeroRor::UI::NotifyMessage>(text).Forget();
  else
    engine::Log::Info(text);
}

// WIN and LOSE end the level being played; elsewhere (home, a popup over it)
// the level run would pay a level nobody played, so they say so instead.
bool PlayingALevel(const std::string& cheat) {
  using Velmora::Gameplay::GameManager;
  // HasInstance() is asked first, so Instance() is reached only when there is a manager to return.
  if (GameManager::HasInstance() && GameManager::Instance()->IsEnterGame()) return true;
  Tell(cheat + ": no level is being played");
  return false;
}

// The season pass cheats ask first and stay silent without a season.
MasterPassManager* RunningMasterPass() {
  return MasterPassManager::HasInstance() ? MasterPassManager::Instance() : nullptr;
}

}  // namespace

void CheatTool::Awake() { BaseManager<CheatTool>::Awake(); }

void CheatTool::OnDestroy() { BaseManager<CheatTool>::OnDestroy(); }

void CheatTool::OnInited() {
  BaseManager<CheatTool>::OnInited();
  CreateCheatButton();
}

void CheatTool::CreateCheatButton() {
  // A filled handle means the button exists, so a repeated call makes no second one. When the
  // template is missing the handle stays empty, which ShowCheatButton accepts.
  if (Instance()->BtnCheat) return;
  if (!engine::Templates::Has(kButtonTemplate)) return;
  engine::GameObject* button = engine::Templates::Instantiate(kButtonTemplate);
  if (button == nullptr) return;
  button->transform().localScale = {1, 1, 1};
  button->SetAsLastSibling();
  button->SetName("CHEAT_BUTTON");
  button->SetActive(true);
  Instance()->BtnCheat = button;
}

void CheatTool::ShowCheatButton() {
  if (BtnCheat) BtnCheat->SetActive(true);
}

// Compares whole names, case included, and keeps the declaration order. The result is a copy, so a
// later change to excludeMethods shows only in the next call; the popup calls this once, in its
// Start.
std::vector<CheatMethod> CheatTool::GetMethods() const {
  std::vector<CheatMethod> methods;
  for (const CheatMethod& method : Declared())
    if (std::find(excludeMethods.begin(), excludeMethods.end(), method.name) == excludeMethods.end())
      methods.push_back(method);
  return methods;
}

// The amount is added unchecked, so a negative one lowers the progress.
void CheatTool::AddGoodsForGoodsDelivery(int amount) {
  using Velmora::Features::GoodDelivery::GoodDeliveryManager;
  GoodDeliveryManager* delivery = GoodDeliveryManager::Instance();
  if (delivery == nullptr) return;
  delivery->userGoodDeliveryData->CurProgressValue += amount;
  // What QA set survives a restart.
  delivery->userGoodDeliveryData->Save();
}

// Only raises the event; ending the level is the listeners' work. When no level runs,
// PlayingALevel has already told the tester why nothing happens.
void CheatTool::WIN() {
  if (PlayingALevel("WIN")) ListenerManager::Instance().Broadcast(ListenType::Win);
}

void CheatTool::LOSE() {
  if (PlayingALevel("LOSE")) ListenerManager::Instance().Broadcast(ListenType::Lose);
}

// A negative amount takes coins away: the tests run -50 on an empty purse and find 0 after a
// restart. There is no Save() here, and the same test finds the result kept.
void CheatTool::AddCoin(int amount) {
  UserDataManager* user = UserDataManager::Instance();
  if (user == nullptr) return;
  user->AddItem(ItemType::Coin, amount);
  RefreshCounters(true, false);
}

void CheatTool::AddStar(int amount) {
  UserDataManager* user = UserDataManager::Instance();
  if (user == nullptr) return;
  user->AddItem(ItemType::Star, amount);
  RefreshCounters(false, true);
}

// The 60 travels as the event's one int argument, so a listener for this key has to take an int.
void CheatTool::InfiniteHeart60Min() { ListenerManager::Instance().Broadcast<int>(ListenType::BuyInfiniteHeart, 60); }

// Coins and stars are both wiped with the record, hence both counters are refreshed.
void CheatTool::ResetUserData() {
  UserDataManager* user = UserDataManager::Instance();
  if (user == nullptr) return;
  user->ResetUserData();
  RefreshCounters(true, true);
}

void CheatTool::SetLevel(int level) {
  UserDataManager* user = UserDataManager::Instance();
  if (user == nullptr) return;
  user->SetCurrentLevel(level);
  // Saved now, so the level QA set survives a restart.
  user->Save();
}

// Gives the three boosters a fixed count of 100 instead of adding to what the player has, and
// saves once after the loop.
void CheatTool::AddBooster() {
  UserDataManager* user = UserDataManager::Instance();
  if (user == nullptr) return;
  for (ItemType booster : {ItemType::ExtraSlot, ItemType::Magnet, ItemType::Shuffle}) user->SetItem(booster, 100);
  user->Save();
}

// The two steps are independent: the item goes into the player record, the flag onto the running
// ads manager. Either manager may be absent without stopping the other step.
void CheatTool::RemoveAds() {
  if (UserDataManager* user = UserDataManager::Instance()) user->AddItem(ItemType::RemoveAds, 1);
  if (ZIDeroRor::AdsManager* ads = ZIDeroRor::AdsManager::Instance()) ads->NoAdsTest = true;
}

// Three outcomes: an ended event is reported to the tester, an ongoing one has its rank completed,
// and any other state is passed over in silence.
void CheatTool::MASTER_PASS_COMPLETE_CURRENT_RANK() {
  MasterPassManager* pass = RunningMasterPass();
  if (pass == nullptr) return;
  using Velmora::Features::MasterPass::Status;
  if (pass->GetEventState() == Status::Ended) {
    Tell("Event is ended!");
  } else if (pass->GetEventState() == Status::Ongoing) {
    pass->CompleteCurrentRank();
  }
}

void CheatTool::MASTER_PASS_ENTER_END_PHASE() {
  if (MasterPassManager* pass = RunningMasterPass()) pass->EnterEndPhase();
}

void CheatTool::MASTER_PASS_ACTIVATE_PASS() {
  if (MasterPassManager* pass = RunningMasterPass()) pass->ActivatePremiumPass();
}

void CheatTool::MASTER_PASS_RESET_ALL() {
  if (MasterPassManager* pass = RunningMasterPass()) pass->ResetMasterPass();
}

// SetCurrentCup takes a total, so the current cups are read first: 3 cups and a score of 5 set 8.
// An inactive league is left untouched and nothing is saved.
void CheatTool::AddLeaguesCup(int score) {
  using Velmora::Features::Leagues::LeaguesManager;
  LeaguesManager* leagues = LeaguesManager::Instance();
  if (leagues == nullptr || !leagues->IsActive()) return;
  leagues->SetCurrentCup(leagues->CurrentCup() + score);
  leagues->SaveData();
}

// The argument replaces the progress; it is not added to it.
void CheatTool::SetChapterProgress(int progress) {
  using Velmora::Features::Chapters::ChapterManager;
  if (ChapterManager* chapters = ChapterManager::Instance()) chapters->SetCurrentProgress(progress);
}

// Switches off the tool's own object. The floating button is a separate object held in BtnCheat
// and stays active.
void CheatTool::HideCheatButton() {
  if (CheatTool* tool = Instance()) tool->gameObject().SetActive(false);
}

void CheatTool::ShowLogConsole() { ShowDebugTool(Instance()->BtnLogger, kLogConsoleTemplate); }

// Hides the log console, which is what BtnLogger holds; the floating cheat button is not touched.
void CheatTool::HideDebugButton() { HideDebugTool(Instance()->BtnLogger); }

std::string CheatTool::ShowCurrentFrameRate() {
  return "QualitySettings.vSyncCount = " + std::to_string(engine::QualitySettings::vSyncCount) +
         "\nApplication.targetFrameRate = " + std::to_string(engine::Application::targetFrameRate);
}

std::string CheatTool::ShowSystemLanguage() {
  return engine::Application::systemLanguage + " --- " + std::to_string(engine::Application::targetFrameRate);
}

// Both values are global and hold until something sets them again.
void CheatTool::SettingFps(int fps, int vSyncCount) {
  engine::QualitySettings::vSyncCount = vSyncCount;
  engine::Application::targetFrameRate = fps;
}

// Passing 0 also clears a vSyncCount left by an earlier call, such as the 2 of SettingFps(45, 2).
void CheatTool::ChangeFps30() { SettingFps(30, 0); }

void CheatTool::ChangeFps60() { SettingFps(60, 0); }

void CheatTool::ShowFpsMonitor() { ShowDebugTool(Instance()->gFpsMonitor, kFpsMonitorTemplate); }

void CheatTool::HideFpsMonitor() { HideDebugTool(Instance()->gFpsMonitor); }

// Only a desktop player has a window to size.
void CheatTool::SetScreenResolutionPC(int, int) {}

// Wipes the preferences for good but leaves the player record alone: coins added before the call
// are still there after a restart.
void CheatTool::ClearCache() {
  engine::Prefs::DeleteAll();
  engine::Log::Info("========== ClearCache: every preference was deleted ==========");
}

// Built from its arguments alone, so it can be tested without a screen or clock. Numbers are not
// padded (day 5, month 3 give "5_3"), and two shots of one size within the same second get the
// same name.
std::string CheatTool::ScreenshotFileName(int width, int height, int day, int month, int year, long long seconds) {
  std::ostringstream name;
  name << "Screenshot_" << width << "x" << height << "- " << day << "_" << month << "_" << year << "_" << seconds << ".png";
  return name.str();
}

void CheatTool::TakeScreenshot() {
  // A setting names the folder: relative ones lie in the data folder.
  const std::string setting = engine::Settings::TextOr("screenshot_folder", "Screenshot");
  std::filesystem::path folder(setting);
  if (folder.is_relative()) {
    // Joining a path that climbs upwards would end outside the data folder, so such a setting
    // stops the cheat before any file is written. An absolute setting skips this branch and is
    // used as it stands.
    if (!engine::IsSafeRelativePath(setting)) {
      engine::Log::Error("TakeScreenshot: the setting screenshot_folder leaves the data folder");
      return;
    }
    folder = engine::DataFolder::Path() / folder;
  }
  // The seconds count from UTC while the day, month and year are local, so around midnight the two
  // parts of a name can belong to different days.
  const engine::DateTime utc = engine::DeviceClock::Current()->UtcNow();
  const engine::DateTime local = engine::DeviceClock::Current()->Now();
  const std::string name = ScreenshotFileName(engine::Screen::width, engine::Screen::height, local.Day(), local.Month(),
                                              local.Year(), static_cast<long long>(utc.ToUnixSeconds()));
  // The result is an error text; an empty one means success, and the full path is logged for the
  // tester to find the file.
  const std::string error = engine::ScreenCapture::CaptureScreenshot(folder / name);
  if (!error.empty()) engine::Log::Error("TakeScreenshot: " + error);
  else engine::Log::Info("TakeScreenshot: " + (folder / name).string());
}

// Takes text, whole and fractional parameters, so it exercises the popup's different rows. The
// stream prints floats in short form: 3.5f as "3.5" and 2 as "2".
void CheatTool::ExampleMethodA(const std::string& para1, int para2, float para3, const std::string& para4) {
  std::ostringstream line;
  line << "ExampleMethodA " << para1 << " + para2:  " << para2 << " : " << para3 << " : " << para4;
  engine::Log::Info(line.str());
}
