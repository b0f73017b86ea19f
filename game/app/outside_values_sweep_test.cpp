// Hostile values for every field of every remote key and of every saved
// record, swept from what the app itself holds: the loader's configurations
// as their remote values are written, and the records a short session leaves
// in the data folder. Each start boots to home, plays a short session (every
// feature's home icon opened and its claim taken, then three levels won) and
// must leave every balance at 0 or above, every file under 1 MB and every
// feature started. A live event's icon shows exactly while the event says it
// is on for the player and in its window: a value inside its range may move
// the window or the unlock level. A value no member takes (a text, a null)
// leaves every event as shipped.
//
// A configuration keeps each refused field on its own, so one start gives the
// hostile value to every field of one depth of every key at once; a start
// that fails is tried again key by key to name the key. A record is refused
// whole at its first bad field, so its fields go one at a time: the n-th
// start gives the value to the n-th field of every record (the same field of
// each element of a list together).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/assets_folder.hpp"
#include "engine/io/data_folder.hpp"
#include "engine/io/files.hpp"
#include "engine/io/prefs.hpp"
#include "engine/json/value.hpp"
#include "engine/sdk/remote_config.hpp"
#include "engine/time/device_clock.hpp"
#include "engine/ui/text_view.hpp"
#include "game/app/boot_test_support.hpp"
#include "game/app/popup_win.hpp"
#include "game/features/chapters/chapter_manager.hpp"
#include "game/features/collection/collection_manager.hpp"
#include "game/features/daily_reward/daily_reward_manager.hpp"
#include "game/features/daily_reward/popup_daily_reward.hpp"
#include "game/features/events/event_controller.hpp"
#include "game/features/good_delivery/good_delivery_manager.hpp"
#include "game/features/hearts/heart_manager.hpp"
#include "game/features/lucky_spin/lucky_spin_manager.hpp"
#include "game/features/lucky_spin/popup_lucky_spin.hpp"
#include "game/features/master_pass/master_pass_manager.hpp"
#include "game/features/master_pass/master_pass_popups.hpp"
#include "game/features/piggy_bank/piggy_bank_manager.hpp"
#include "game/features/road_race/road_race_manager.hpp"
#include "game/gameplay/game_manager.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/item.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "kit/services/shop_free_pack.hpp"
#include "kit/services/shop_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::App::Testing {
namespace {

using engine::json::Json;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;

constexpr int kPlayerLevel = 34;  // every feature is unlocked there; no level tutorial shows at it or the next
constexpr std::size_t kHugeList = 10000;  // beyond every list's cap
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

// One hostile value, made from the value the field holds.
struct Hostile {
  std::string name;
  std::function<Json(const Json& held)> make;
  bool takenByNoMember = false;  // no configuration's member reads it as a value
  friend void PrintTo(const Hostile& hostile, std::ostream* out) { *out << hostile.name; }
};

Json HugeList(const Json& held) {
  const Json element = held.is_array() && !held.empty() ? held[0] : Json(1);
  Json list = Json::array();
  for (std::size_t i = 0; i < kHugeList; ++i) list.push_back(element);
  return list;
}

std::vector<Hostile> HostileValues() {
  const auto fixed = [](Json value) { return [value](const Json&) { return value; }; };
  return {
      {"Negative", fixed(-1)},
      {"Zero", fixed(0)},
      {"IntMin", fixed(std::numeric_limits<std::int32_t>::min())},
      {"IntMax", fixed(std::numeric_limits<std::int32_t>::max())},
      {"Int64Max", fixed(std::numeric_limits<std::int64_t>::max())},
      {"Huge", fixed(1e308)},
      {"Text", fixed("hostile"), true},
      {"Null", fixed(nullptr), true},
      {"EmptyList", fixed(Json::array())},
      {"HugeList", HugeList},
      {"Weekday7", fixed(7)},
      {"Enum1000", fixed(1000)},
      {"DateAt9999", fixed("9999-12-31T23:59:59")},
      {"DatePast9999", fixed("10000-01-01T00:00:00")},
      {"TicksPast9999", fixed(std::int64_t{3155378976000000000})},
  };
}

// The members of a document by their path, the indices of lists left out
// ("/Rewards//Amount"): the n-th of them is one field of the record.
void CollectFields(const Json& node, const std::string& path, std::vector<std::string>& fields) {
  const auto visit = [&](const std::string& child, const Json& value) {
    if (std::find(fields.begin(), fields.end(), child) == fields.end()) fields.push_back(child);
    CollectFields(value, child, fields);
  };
  if (node.is_object())
    for (const auto& [name, value] : node.items()) visit(path + "/" + name, value);
  if (node.is_array())
    for (const Json& value : node) visit(path + "/", value);
}

// Gives `hostile` to every member at `field` (a path of CollectFields).
void SetField(Json& node, const std::string& path, const std::string& field, const Hostile& hostile) {
  const auto visit = [&](const std::string& child, Json& value) {
    if (child == field)
      value = hostile.make(value);
    else if (field.starts_with(child + "/"))
      SetField(value, child, field, hostile);
  };
  if (node.is_object())
    for (auto& [name, value] : node.items()) visit(path + "/" + name, value);
  if (node.is_array())
    for (Json& value : node) visit(path + "/", value);
}

// Gives `hostile` to every member at `depth` (1: the document's own members)
// that is a list or an object (`containers`) or neither.
void SetDepth(Json& node, int depth, bool containers, const Hostile& hostile) {
  const auto visit = [&](Json& value) {
    const bool container = value.is_object() || value.is_array();
    if (depth == 1) {
      if (container == containers) value = hostile.make(value);
    } else if (container) {
      SetDepth(value, depth - 1, containers, hostile);
    }
  };
  if (node.is_object())
    for (auto& [name, value] : node.items()) visit(value);
  if (node.is_array())
    for (Json& value : node) visit(value);
}

int Depth(const Json& node) {
  int deepest = 0;
  if (node.is_object() || node.is_array())
    for (const Json& value : node) deepest = std::max(deepest, 1 + Depth(value));
  return deepest;
}

class OutsideValuesSweep : public AppSessionFixture, public ::testing::WithParamInterface<Hostile> {
 protected:
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  std::filesystem::path assets = dataFolder.path().string() + "-assets";
  std::filesystem::path saved = dataFolder.path().string() + "-player";
  std::map<std::string, Json> remote;   // each key's configuration as shipped
  std::map<std::string, Json> records;  // each record file's JSON after a session

  OutsideValuesSweep() {
    clock->SetLocalNow(engine::DateTime(2026, 12, 28, 10, 0, 0));
    engine::DeviceClock::SetCurrent(clock);
  }
  ~OutsideValuesSweep() override {
    EndSession();
    engine::DeviceClock::SetCurrent(nullptr);
    engine::AssetsFolder::SetPath({});
    std::error_code ec;
    std::filesystem::remove_all(saved, ec);
    std::filesystem::remove_all(assets, ec);
  }

  // The shipped assets with empty flow lists, so nothing covers home; a
  // player at kPlayerLevel after one short session, kept; the remote keys
  // and the records as they stand then.
  void SetUp() override {
    std::filesystem::copy(engine::AssetsFolder::Path(), assets, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(engine::WriteFileAtomic(assets / "resources/Config/EventFlowConfig.json",
                                        R"({"OpenAppFlow":[],"OnWinFlow":[],"BackHomeFlow":[],"OnQuitFlow":[]})")
                    .Ok());
    engine::AssetsFolder::SetPath(assets);
    Start({});
    ASSERT_TRUE(engine->RunUntil([&] { return boot->IsOpenAppDone(); }, 30));
    UserDataManager::Instance()->SetCurrentLevel(kPlayerLevel);
    UserDataManager::Instance()->Save();
    Kill();
    // Kept before the session, so each trial finds the day's claims and the
    // race's join still offered.
    std::filesystem::copy(dataFolder.path(), saved, std::filesystem::copy_options::recursive);
    log.Clear();
    Start({});
    // Before the configs held by key are let go, at the loading's end.
    ASSERT_TRUE(engine->RunUntil([&] { return log.ContainsPart("[BOOT] 2"); }, 30));
    for (const std::string& key : QDRemoteConfig::Instance()->Keys()) remote[key] = QDRemoteConfig::Instance()->CurrentValue(key);
    const std::vector<std::string> problems = Session();
    ASSERT_TRUE(problems.empty()) << "the session on the shipped values:" << Joined(problems);
    ASSERT_FALSE(Features::RoadRace::RoadRaceManager::Instance()->IsFirstTimeJoin()) << "the race was joined";
    Kill();
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path()))
      if (entry.path().extension() == ".dat")
        records[entry.path().filename().string()] = engine::json::Parse(record_test::DatJson(entry.path()));
  }

  void Start(const Json& values) {
    engine::DataFolder::SetPath(dataFolder.path());
    engine::Prefs::Reload();
    StartSession([&] {
      if (!values.empty()) engine::sdk::RemoteConfig::SetValues(values);
    });
  }
  void Kill() {
    EndSession();
    engine::BackgroundWriter::Shared().Drain();
  }
  void PutBack() {
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path())) std::filesystem::remove_all(entry);
    std::filesystem::copy(saved, dataFolder.path(), std::filesystem::copy_options::recursive);
  }

  // Boots, plays the short session and says what went wrong; with
  // `shippedEvents` every live event must show.
  std::vector<std::string> Session(bool shippedEvents = true) {
    std::vector<std::string> problems;
    if (!engine->RunUntil([&] { return boot->IsOpenAppDone(); }, 30)) problems.push_back("the app never opened");
    if (!boot->IsBootCompleted()) problems.push_back("the boot did not complete");
    for (const std::string& text : log.Texts(engine::LogLevel::Error))
      if (text.starts_with("Exception: ") || text.find("did not start") != std::string::npos || text.starts_with("[BOOT]"))
        problems.push_back(text);
    if (!problems.empty()) return problems;
    RunUntilHomeTakesInput();
    shippedEvents_ = shippedEvents;
    OpenEveryFeature(problems);
    WinThreeLevels(problems);
    engine->RunFor(1);
    for (const std::string& text : log.Texts(engine::LogLevel::Error))
      if (text.starts_with("Exception: ")) problems.push_back(text);
    for (ItemType type : {ItemType::Coin, ItemType::Shuffle, ItemType::Magnet, ItemType::ExtraSlot, ItemType::Star,
                          ItemType::GiftBox, ItemType::GoodsDeliveryBox, ItemType::InfiniteHeart})
      if (const int amount = UserDataManager::Instance()->GetAmountItem(type); amount < 0)
        problems.push_back("item " + std::to_string(static_cast<int>(type)) + " at " + std::to_string(amount));
    if (auto* hearts = Features::Hearts::HeartManager::Instance(); hearts != nullptr && hearts->CurrentHeart() < 0)
      problems.push_back("lives at " + std::to_string(hearts->CurrentHeart()));
    engine::BackgroundWriter::Shared().Drain();
    // A damaged file kept aside is the hostile input itself, kept as it came.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.path()))
      if (entry.is_regular_file() && entry.file_size() > kMaxFileBytes &&
          entry.path().filename().string().find(".damaged-") == std::string::npos)
        problems.push_back(entry.path().filename().string() + " holds " + std::to_string(entry.file_size()) + " bytes");
    return problems;
  }

  // Home's button `name` clicked with nothing covering home; what it opens
  // has shown.
  void Open(const std::string& name, std::vector<std::string>& problems) {
    ZIDeroRor::UI::BaseUIManager::Instance()->HideAllPopups();
    RunUntilHomeTakesInput();
    if (const engine::UI::ClickResult click = engine::UI::Click(name); !click)
      problems.push_back("home's " + name + " does not take a click: " + click.reason);
    engine->RunFor(1.5);
  }
  // Home's icon of the live event `type`, opened while the event shows it;
  // whether it was.
  bool OpenEventIcon(const std::string& name, Features::Events::GameEventType type, std::vector<std::string>& problems) {
    const auto* controller = Features::Events::EventController::Instance();
    const auto* event = controller->HasEvent(type) ? controller->GetEvent<Features::Events::BaseEvent>(type) : nullptr;
    const bool shows = event != nullptr && event->IsOnForPlayer() && event->IsVisibleActive();
    if (!shows && shippedEvents_) problems.push_back(name + "'s event is off on a value no member takes");
    if (shows) {
      Open(name, problems);
      return true;
    }
    ZIDeroRor::UI::BaseUIManager::Instance()->HideAllPopups();
    RunUntilHomeTakesInput();
    for (const std::string& line : engine::UI::TextView())
      if (const std::size_t at = line.find(name + " "); at != std::string::npos && at == line.find_first_not_of(' '))
        problems.push_back("home shows " + name + " while its event is off");
    return false;
  }
  // A popup the home screen offers no icon for at this player, as the game
  // shows it.
  template <typename P>
  void ShowPopup() {
    ZIDeroRor::UI::BaseUIManager::Instance()->HideAllPopups();
    ZIDeroRor::UI::BaseUIManager::Instance()->ShowPopup<P>().Forget();
    engine->RunFor(2);
  }
  // A tab of home's bar opened, then home again.
  void OpenTab(const std::string& tab, std::vector<std::string>& problems, const std::function<void()>& claim) {
    Open(tab, problems);
    claim();
    engine->RunFor(1);
    // A feature met for the first time there may greet with a popup.
    ZIDeroRor::UI::BaseUIManager::Instance()->HideAllPopups();
    RunUntilHomeTakesInput();
    if (const engine::UI::ClickResult click = engine::UI::Click("HomeTab"); !click)
      problems.push_back(tab + " does not lead back home: " + click.reason);
    engine->RunFor(1);
  }

  // Every feature's home icon opened and its claim taken, as its button
  // would take it; the claims that ask for a goal (a full bank, a rank of
  // the pass) are given it first.
  void OpenEveryFeature(std::vector<std::string>& problems) {
    using namespace Features;
    UserDataManager::Instance()->AddItem(ItemType::Coin, 500);
    UserDataManager::Instance()->AddItem(ItemType::Star, 25);
    ShowPopup<DailyReward::PopupDailyReward>();
    if (auto* daily = DailyReward::DailyRewardManager::Instance(); daily && daily->CheckCanClaimDailyReward())
      daily->ClaimReward();
    if (auto* piggy = PiggyBank::PiggyBankManager::Instance()) {
      piggy->CHEAT_SetPiggyCoin(piggy->MaxCoin());
      if (OpenEventIcon("PiggyBankIcon", Events::GameEventType::PiggyBank, problems)) piggy->TakePiggyBank();
    }
    if (auto* hearts = Hearts::HeartManager::Instance()) {
      hearts->LoseAHeart();
      hearts->RefillByCoin();
    }
    if (auto* wheel = LuckySpin::LuckySpinManager::Instance()) {
      ShowPopup<LuckySpin::PopupLuckySpin>();
      wheel->CheckFreeSpin();
      wheel->FreeSpinClicked();
      engine->RunFor(3);
    }
    // A race not joined yet offers its join on the icon's first popup.
    if (OpenEventIcon("RoadRaceIcon", Events::GameEventType::RoadRace, problems) && engine::UI::Click("JoinButton"))
      engine->RunFor(3);
    OpenEventIcon("GoodDeliveryIcon", Events::GameEventType::GoodDelivery, problems);
    if (auto* pass = MasterPass::MasterPassManager::Instance()) {
      pass->CompleteCurrentRank();
      if (OpenEventIcon("MasterPassIconButton", Events::GameEventType::MasterPass, problems)) pass->ClaimAllAvailable();
      // The season's preview, then its rules, cover the pass's screen at
      // first; then the screen is closed.
      if (auto* preview = engine::Find<MasterPass::PopupPreviewMasterPass>(); preview != nullptr && !preview->IsHide()) {
        if (!engine::UI::Click("PlayButton")) problems.push_back("the season's preview does not close");
        engine->RunFor(3);
      }
      for (int close = 0; close < 2; ++close)
        if (engine::UI::Click("CloseButton")) engine->RunFor(1.5);
    }
    OpenTab("RanksTab", problems, [] {});
    OpenTab("ShopTab", problems, [] {
      if (ShopFreePack* pack = ShopManager::Instance()->GetShopFreePack(); pack && pack->CanReceivedFreeOffer())
        pack->ReceiveOffer();
    });
    OpenTab("CollectionTab", problems, [] {
      if (auto* collection = Collection::CollectionManager::Instance()) collection->UnlockCollectionCar("6");
    });
    ZIDeroRor::UI::BaseUIManager::Instance()->HideAllPopups();
    engine->RunFor(1);
  }

  // Three levels won from home's play button, the first completing a
  // chapter; then the claims the wins have made: the chapter's reward on the
  // win popup's Continue, the delivery's chests and the race's prize.
  void WinThreeLevels(std::vector<std::string>& problems) {
    using namespace Features;
    if (auto* chapters = Chapters::ChapterManager::Instance())
      chapters->SetCurrentProgress(chapters->GetLevelInChapter() - 1);
    for (int win = 0; win < 3 && problems.empty(); ++win) {
      WinALevel(problems);
      if (const engine::UI::ClickResult click = engine::UI::Click("Continue"); !click)
        problems.push_back("the win popup's Continue does not take a click: " + click.reason);
      engine->RunFor(3);
    }
    if (auto* delivery = GoodDelivery::GoodDeliveryManager::Instance()) {
      std::vector<GoodDelivery::GoodDeliveryMilestoneData> claimable;
      if (delivery->IsExistClaimableReward(claimable)) delivery->ClaimReward(claimable);
    }
    if (auto* race = RoadRace::RoadRaceManager::Instance(); race && race->IsClaimableReward()) race->ClaimReward();
    engine->RunFor(1);
  }

  // The player's level from home's play button to the win popup's coins
  // landed, the level won as the cheat console wins it. A player new to the
  // game (a player record refused starts afresh) is led from a won level
  // straight into the next one.
  void WinALevel(std::vector<std::string>& problems) {
    using Gameplay::GameManager;
    ZIDeroRor::UI::BaseUIManager::Instance()->HideAllPopups();
    engine->RunFor(1);
    const engine::UI::ClickResult click = engine::UI::Click("PlayButton");
    if (!click && !GameManager::Instance()->IsEnterGame())
      return problems.push_back("home's play button does not take a click: " + click.reason);
    if (!engine->RunUntil([] { return GameManager::Instance()->IsEnterGame() && !GameManager::Instance()->IsEndingLevel(); }, 5))
      return problems.push_back("the level did not start");
    engine->RunFor(2);
    ListenerManager::Instance().Broadcast(ListenType::Win);
    const auto won = [] {
      auto* popup = ZIDeroRor::UI::BaseUIManager::Instance()->GetExistPopup<PopupWin>();
      return popup != nullptr && !popup->IsHide() && popup->IsCoinFlightLanded();
    };
    if (!engine->RunUntil(won, 15)) problems.push_back("the won level's popup did not pay");
  }

  // One start on the kept player with these remote values and records.
  std::vector<std::string> Trial(const Json& values, const std::map<std::string, Json>& hostileRecords,
                                 bool shippedEvents) {
    PutBack();
    for (const auto& [file, json] : hostileRecords) record_test::WriteDat(dataFolder.path() / file, engine::json::Dump(json));
    log.Clear();
    Start(values);
    std::vector<std::string> problems = Session(shippedEvents);
    Kill();
    return problems;
  }

  bool shippedEvents_ = true;

  static std::string Joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) text += "\n    " + problem;
    return text;
  }
};

TEST_P(OutsideValuesSweep, EveryFieldOfEveryRemoteKeyBootsHomeAndPlays) {
  const Hostile& hostile = GetParam();
  ASSERT_GE(remote.size(), 20u) << "the loader's keys";
  int deepest = 0;
  for (const auto& [key, value] : remote) {
    EXPECT_FALSE(value.is_null()) << key << " has no live configuration to sweep";
    deepest = std::max(deepest, Depth(value));
  }
  // The whole value of each key, then every container and every other
  // member of each depth.
  struct Group {
    std::string name;
    std::function<void(Json&)> apply;
  };
  std::vector<Group> groups{{"whole values", [&](Json& value) { value = hostile.make(value); }}};
  for (int depth = 1; depth <= deepest; ++depth) {
    groups.push_back({"lists and objects at depth " + std::to_string(depth),
                      [&, depth](Json& value) { SetDepth(value, depth, true, hostile); }});
    groups.push_back({"other members at depth " + std::to_string(depth),
                      [&, depth](Json& value) { SetDepth(value, depth, false, hostile); }});
  }
  for (const Group& group : groups) {
    const auto valuesOf = [&](const std::function<bool(const std::string&)>& hostileKey) {
      Json values = Json::object();
      for (auto [key, value] : remote) {
        if (!hostileKey(key)) continue;
        group.apply(value);
        values[key] = value;
      }
      return values;
    };
    const bool shippedEvents = hostile.takenByNoMember;
    if (Trial(valuesOf([](const std::string&) { return true; }), {}, shippedEvents).empty()) continue;
    for (const auto& [key, value] : remote) {
      const std::vector<std::string> problems =
          Trial(valuesOf([&](const std::string& k) { return k == key; }), {}, shippedEvents);
      EXPECT_TRUE(problems.empty()) << hostile.name << " to " << group.name << " of " << key << ":" << Joined(problems);
    }
  }
}

TEST_P(OutsideValuesSweep, EveryFieldOfEverySavedRecordBootsHomeAndPlays) {
  const Hostile& hostile = GetParam();
  ASSERT_GE(records.size(), 10u) << "the records a session leaves";
  std::map<std::string, std::vector<std::string>> fields;
  std::size_t most = 0;
  for (const auto& [file, json] : records) {
    CollectFields(json, "", fields[file]);
    most = std::max(most, fields[file].size());
  }
  for (std::size_t n = 0; n < most; ++n) {
    std::map<std::string, Json> hostileRecords;
    std::string touched;
    for (const auto& [file, json] : records) {
      if (n >= fields[file].size()) continue;
      Json changed = json;
      SetField(changed, "", fields[file][n], hostile);
      hostileRecords[file] = std::move(changed);
      touched += "\n    " + file + " " + fields[file][n];
    }
    // A record refused whole starts its feature fresh: a player record the
    // first level, where the events are locked.
    const std::vector<std::string> problems = Trial(Json::object(), hostileRecords, false);
    EXPECT_TRUE(problems.empty()) << hostile.name << " to field " << n << " of every record:" << touched << "\n  gave:"
                                  << Joined(problems);
  }
}

INSTANTIATE_TEST_SUITE_P(EachHostileValue, OutsideValuesSweep, ::testing::ValuesIn(HostileValues()),
                         [](const ::testing::TestParamInfo<Hostile>& info) { return info.param.name; });

}  // namespace
}  // namespace Velmora::App::Testing
