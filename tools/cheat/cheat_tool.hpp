#pragma once
// CheatTool: the QA console's owner and its cheats. It comes alive only as an
// object placed with AlreadyCreated set (cheat_scene.hpp places it in a
// cheats build): its initialisation makes the floating cheat button from the
// template "Templates/btnCheat". A tool made by the lazy lookup has no button.
// The cheats are its static operations, listed with their signatures by
// Declared() in declaration order; each reaches the game through the
// managers' singletons and the scene instance, never through an object of its
// own. GetMethods() is what the console offers: Declared() without the names
// of excludeMethods.

#include <array>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "kit/core/base_manager.hpp"
#include "tools/cheat/cheat_method.hpp"

class CheatTool : public BaseManager<CheatTool> {
 public:
  static constexpr const char* kTemplatesFolder = "Templates/";
  static constexpr const char* kButtonTemplate = "Templates/btnCheat";
  static constexpr const char* kLogConsoleTemplate = "Templates/LogConsole";
  static constexpr const char* kFpsMonitorTemplate = "Templates/FpsMonitor";

  using BaseManager<CheatTool>::BaseManager;

  engine::Handle<engine::GameObject> BtnCheat;
  engine::Handle<engine::GameObject> BtnLogger;
  engine::Handle<engine::GameObject> gFpsMonitor;
  std::array<std::string, 10> excludeMethods{"GetMethods", "OnInited",  "CreateCheatButton", "CreateDebugButton",
                                             "ShowCheatButton", "GetAllFields", "Update", "OnGUI",
                                             "Awake", "OnDestroy"};

  // Activates the floating button; nothing while none exists.
  void ShowCheatButton();
  std::vector<CheatMethod> GetMethods() const;
  // Every operation the class declares, in declaration order.
  static const std::vector<CheatMethod>& Declared();

  // The cheats, in the console's order.
  static void AddGoodsForGoodsDelivery(int amount);
  static void WIN();
  static void LOSE();
  static void AddCoin(int amount);
  static void AddStar(int amount);
  static void InfiniteHeart60Min();
  static void ResetUserData();
  static void SetLevel(int level);
  static void AddBooster();
  static void RemoveAds();
  static void MASTER_PASS_COMPLETE_CURRENT_RANK();
  static void MASTER_PASS_ENTER_END_PHASE();
  static void MASTER_PASS_ACTIVATE_PASS();
  static void MASTER_PASS_RESET_ALL();
  static void AddLeaguesCup(int score);
  static void SetChapterProgress(int progress);
  static void HideCheatButton();
  static void ShowLogConsole();
  static void HideDebugButton();
  static std::string ShowCurrentFrameRate();
  static std::string ShowSystemLanguage();
  static void SettingFps(int fps, int vSyncCount);
  static void ChangeFps30();
  static void ChangeFps60();
  static void ShowFpsMonitor();
  static void HideFpsMonitor();
  static void SetScreenResolutionPC(int width, int height);
  static void ClearCache();
  static void TakeScreenshot();
  static void ExampleMethodA(const std::string& para1, int para2, float para3, const std::string& para4);

  // "Screenshot_1080x1920- 5_3_2024_1709596800.png" for that local day and
  // those seconds since 1970 (UTC).
  static std::string ScreenshotFileName(int width, int height, int day, int month, int year, long long seconds);

 protected:
  void OnInited() override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void CreateCheatButton();
};
