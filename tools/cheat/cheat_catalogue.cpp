// The cheat tool's declared operations, in declaration order, with their
// signatures: the registry the console lists and runs them by.
#include <utility>

#include "tools/cheat/cheat_tool.hpp"

namespace {

// These three differ only in the type they declare, which has to be the type the cheat's lambda
// reads with std::get.
CheatParameter Int(std::string name) { return {std::move(name), CheatType::Int, std::nullopt, {}, {}}; }
CheatParameter Float(std::string name) { return {std::move(name), CheatType::Float, std::nullopt, {}, {}}; }
CheatParameter String(std::string name) { return {std::move(name), CheatType::String, std::nullopt, {}, {}}; }

// Takes a plain function pointer, so a static member or a lambda without captures fits. The values
// are ignored and the result is a default one, in keeping with Void.
CheatMethod Plain(std::string name, void (*cheat)()) {
  return {std::move(name), {}, CheatType::Void, [cheat](const std::vector<CheatValue>&) -> CheatResult {
            cheat();
            return {};
          }};
}

// The value is read by position and type: at(0) throws on an empty list and std::get throws on a
// value that is not an int, in both cases before the cheat runs.
CheatMethod WithInt(std::string name, std::string parameter, void (*cheat)(int)) {
  return {std::move(name), {Int(std::move(parameter))}, CheatType::Void,
          [cheat](const std::vector<CheatValue>& values) -> CheatResult {
            cheat(std::get<int>(values.at(0)));
            return {};
          }};
}

// The string the cheat returns becomes the result, which is why the declared type is String and
// not Void.
CheatMethod Text(std::string name, std::string (*cheat)()) {
  return {std::move(name), {}, CheatType::String,
          [cheat](const std::vector<CheatValue>&) -> CheatResult { return cheat(); }};
}

}  // namespace

// Built once, on the first call; later calls return the same list, so references to it stay good
// while the program runs. A new cheat needs a row here, and its place in the list is its place in
// the registry. The lambdas sit inside a member function, so they can name CheatTool's members
// unqualified.
const std::vector<CheatMethod>& CheatTool::Declared() {
  static const std::vector<CheatMethod> methods = [] {
    std::vector<CheatMethod> declared{
        // The tool's own operations, which excludeMethods keeps off the list.
        Plain("ShowCheatButton", [] {
          // The instance is looked up when the cheat runs, not when the list is built, since the
          // list is kept across tools. With no tool there is nothing to show and the call does
          // nothing.
          if (CheatTool* tool = Instance()) tool->ShowCheatButton();
        }),
        {"GetMethods", {}, CheatType::Int,
         [](const std::vector<CheatValue>&) -> CheatResult { return static_cast<int>(Instance()->GetMethods().size()); }},
        // The cheats.
        WithInt("AddGoodsForGoodsDelivery", "amount", AddGoodsForGoodsDelivery),
        Plain("WIN", WIN),
        Plain("LOSE", LOSE),
        WithInt("AddCoin", "amount", AddCoin),
        WithInt("AddStar", "amount", AddStar),
        Plain("InfiniteHeart60Min", InfiniteHeart60Min),
        Plain("ResetUserData", ResetUserData),
        WithInt("SetLevel", "level", SetLevel),
        Plain("AddBooster", AddBooster),
        Plain("RemoveAds", RemoveAds),
        Plain("MASTER_PASS_COMPLETE_CURRENT_RANK", MASTER_PASS_COMPLETE_CURRENT_RANK),
        Plain("MASTER_PASS_ENTER_END_PHASE", MASTER_PASS_ENTER_END_PHASE),
        Plain("MASTER_PASS_ACTIVATE_PASS", MASTER_PASS_ACTIVATE_PASS),
        Plain("MASTER_PASS_RESET_ALL", MASTER_PASS_RESET_ALL),
        WithInt("AddLeaguesCup", "score", AddLeaguesCup),
        WithInt("SetChapterProgress", "progress", SetChapterProgress),
        Plain("HideCheatButton", HideCheatButton),
        Plain("ShowLogConsole", ShowLogConsole),
        Plain("HideDebugButton", HideDebugButton),
        Text("ShowCurrentFrameRate", ShowCurrentFrameRate),
        Text("ShowSystemLanguage", ShowSystemLanguage),
        {"SettingFps", {Int("fps"), Int("vSyncCount")}, CheatType::Void,
         [](const std::vector<CheatValue>& values) -> CheatResult {
           // Positions follow the parameter list above: values 60 and 0 call SettingFps(60, 0).
           // Swapping two Ints in only one of the places would still compile and run with the
           // arguments exchanged.
           SettingFps(std::get<int>(values.at(0)), std::get<int>(values.at(1)));
           return {};
         }},
        Plain("ChangeFps30", ChangeFps30),
        Plain("ChangeFps60", ChangeFps60),
        Plain("ShowFpsMonitor", ShowFpsMonitor),
        Plain("HideFpsMonitor", HideFpsMonitor),
        {"SetScreenResolutionPC", {Int("width"), Int("height")}, CheatType::Void,
         [](const std::vector<CheatValue>& values) -> CheatResult {
           SetScreenResolutionPC(std::get<int>(values.at(0)), std::get<int>(values.at(1)));
           return {};
         }},
        Plain("ClearCache", ClearCache),
        Plain("TakeScreenshot", TakeScreenshot),
        {"ExampleMethodA", {String("para1"), Int("para2"), Float("para3"), String("para4")}, CheatType::Void,
         [](const std::vector<CheatValue>& values) -> CheatResult {
           // Each std::get matches the declared type at its position: String, Int, Float, String.
           // Changing a parameter's type means changing both places.
           ExampleMethodA(std::get<std::string>(values.at(0)), std::get<int>(values.at(1)),
                          std::get<float>(values.at(2)), std::get<std::string>(values.at(3)));
           return {};
         }},
    };
    return declared;
  }();
  return methods;
}
