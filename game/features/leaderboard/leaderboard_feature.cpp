#include "game/features/leaderboard/leaderboard_feature.hpp"

#include <exception>

#include "engine/core/log.hpp"
#include "engine/ui/input_field.hpp"
#include "game/features/leaderboard/global_leader_board_list.hpp"
#include "game/features/leaderboard/global_leader_board_manager.hpp"
#include "game/features/leaderboard/leader_board_tab_bars_handle.hpp"
#include "game/features/leaderboard/popup_change_user_name.hpp"
#include "game/features/nickname_rules.hpp"
#include "game/ui/template_parts.hpp"

namespace Velmora::Features::GlobalLeaderBoard {

namespace {

using UI::TemplateParts::AddButton;
using UI::TemplateParts::AddText;

// A tab's page: its own object with a canvas group, hidden until chosen.
engine::CanvasGroup* AddPage(const char* name, engine::GameObject* parent) {
  engine::GameObject* page = engine::GameObject::CreateUI(name, parent);
  auto* group = page->AddComponent<engine::CanvasGroup>();
  group->alpha = 0;
  return group;
}

// The league and global tabs on the leaderboard screen.
void AddTabs(engine::GameObject* screen) {
  engine::GameObject* bar = engine::GameObject::CreateUI("LeaderBoardTabs", screen);
  auto* tabs = bar->AddComponent<LeaderBoardTabBarsHandle>();
  tabs->tabBars = {AddButton("LeagueTab", bar, "League", 0), AddButton("GlobalTab", bar, "Global", 1)};
  engine::CanvasGroup* league = AddPage("LeaguePage", bar);
  engine::CanvasGroup* global = AddPage("GlobalPage", bar);
  tabs->contents = {league, global};
  auto* list = global->gameObject().AddComponent<GlobalLeaderBoardScrollController>();
  list->list = engine::GameObject::CreateUI("List", &global->gameObject());
  engine::GameObject* spinner = engine::GameObject::CreateUI("Spinner", &global->gameObject());
  list->spinner = spinner->AddComponent<engine::CanvasGroup>();
  list->spinner->alpha = 0;
  spinner->SetActive(false);
  AddText("Text", spinner, "Loading");
  tabs->scrollController = list;
}

void BuildNamePopup(engine::GameObject* object, PopupChangeUserName* popup) {
  AddText("Title", object, "Choose your name");
  auto* field = engine::GameObject::CreateUI("NameInput", object)->AddComponent<engine::InputField>();
  field->characterLimit = NicknameRules::kMaxCharLength;
  popup->inputField = field;
  AddButton("SaveButton", object, "Save", 0, popup, &PopupChangeUserName::OnClickSaveNameButton);
  AddButton("HideButton", object, "Close", 1, popup, &PopupChangeUserName::OnClickHideButton);
}

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "GlobalLeaderBoard"; }
  void CreateManagers(FeatureSetup& setup) override {
    AddManager<GlobalLeaderBoardManager>(setup, "GlobalLeaderBoardManager");
  }
  void RegisterTemplates() override {
    UI::TemplateParts::Register<PopupChangeUserName>(ZIDeroRor::UI::UIType::Popup, BuildNamePopup);
    UI::TemplateParts::Extend("ScrollScreenLeaderBoard", AddTabs);
  }
  BootStep StartStep() const override { return BootStep::AfterPlayerRecord; }
  engine::Task<void> Start() override {
    try {
      co_await AwaitInit<GlobalLeaderBoardManager>();
    } catch (const std::exception& error) {
      engine::Log::Error(error.what());
    }
  }
};

}  // namespace

Feature& LeaderBoardFeature() {
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::GlobalLeaderBoard
