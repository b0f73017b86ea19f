/*
 * Leads the tester from a search to a running cheat. The search filters myMethods, read once in
 * Start, into list entries; clicking one makes it curMethod and lays out a row per parameter; Run
 * turns the rows into values and calls the method. Entries and rows are hidden and reused by name,
 * not destroyed, so child lists hold inactive objects and code that reads them has to look at
 * activeSelf().
 */
#include "tools/cheat/popup_cheat_tool.hpp"

#include <algorithm>
#include <cctype>

#include "engine/ui/layout_group.hpp"
#include "tools/cheat/cheat_input_para_item.hpp"
#include "tools/cheat/cheat_tool.hpp"

namespace {

// The unsigned char matters: std::toupper is undefined for negative values, which a plain char can
// hold.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// A snapshot: showing a row reorders the children.
std::vector<engine::GameObject*> ChildrenOf(const engine::GameObject* parent) {
  std::vector<engine::GameObject*> children;
  for (std::size_t i = 0; i < parent->childCount(); ++i) children.push_back(parent->GetChild(i));
  return children;
}

// Relies on the button's first child carrying the text; gives null when there is no child or it
// has no Text.
engine::Text* LabelOf(engine::GameObject* button) {
  if (button == nullptr || button->childCount() == 0) return nullptr;
  return button->GetChild(0)->GetComponent<engine::Text>();
}

}  // namespace

void PopupCheatTool::Start() {
  if (buttonClear != nullptr) buttonClear->onClick.AddListener([this] { OnClickClear(); });
  if (buttonQuit != nullptr) buttonQuit->onClick.AddListener([this] { OnClickQuit(); });
  if (buttonRun != nullptr) buttonRun->onClick.AddListener([this] { OnClickRun(); });
  if (ifMethod != nullptr) ifMethod->onValueChanged.AddListener([this](const std::string& text) { OnSearchChanged(text); });
  // Must come before the OnSearchChanged call below, which builds the list from myMethods.
  if (CheatTool* tool = CheatTool::Instance()) myMethods = tool->GetMethods();
  OnSearchChanged(ifMethod != nullptr ? ifMethod->text : std::string());
  if (pDetail != nullptr) pDetail->SetActive(false);
  if (pShowMessage != nullptr) pShowMessage->SetActive(false);
  if (pInputMethod != nullptr) pInputMethod->SetActive(true);
}

// The handlers capture this, so they must not stay on the buttons once the popup is gone.
void PopupCheatTool::OnDestroy() {
  if (buttonClear != nullptr) buttonClear->onClick.RemoveAllListeners();
  if (buttonQuit != nullptr) buttonQuit->onClick.RemoveAllListeners();
  if (buttonRun != nullptr) buttonRun->onClick.RemoveAllListeners();
  if (ifMethod != nullptr) ifMethod->onValueChanged.RemoveAllListeners();
  myMethods.clear();
}

void PopupCheatTool::OnSearchChanged(const std::string& text) {
  if (pMethodContain == nullptr) return;
  for (engine::GameObject* entry : ChildrenOf(pMethodContain)) entry->SetActive(false);
  // Case and outer blanks don't count: " coin" finds AddCoin. An empty search lists every method.
  const std::string search = Upper(CheatTrimmed(text));
  for (const CheatMethod& method : myMethods) {
    if (!search.empty() && Upper(method.name).find(search) == std::string::npos) continue;
    // Taken anew for each method, because the pass before may have added or shown an entry.
    const auto entries = ChildrenOf(pMethodContain);
    // Only a hidden entry is free; an active one already stands for a method of this search. Two
    // methods of the same name thus get an entry each.
    const auto reuse = std::find_if(entries.begin(), entries.end(), [&](engine::GameObject* entry) {
      return !entry->activeSelf() && entry->name() == method.name;
    });
    if (reuse != entries.end()) {
      (*reuse)->SetActive(true);
      continue;
    }
    if (!pfItemMethod) continue;
    engine::GameObject* entry = pfItemMethod(pMethodContain);
    entry->transform().localScale = {1, 1, 1};
    entry->transform().localPosition = {0, 0, 0};
    const std::string name = CheatTrimmed(method.name);
    entry->SetName(name);
    if (engine::Text* label = LabelOf(entry)) label->text = name;
    entry->SetActive(true);
    // Attached only when the entry is made, so a reused entry opens its detail once per click. The
    // name is captured by value because it ends with this pass of the loop.
    if (auto* button = entry->GetComponent<engine::Button>())
      button->onClick.AddListener([this, name] { ShowDetail(name); });
  }
  RelayoutChildren(pMethodContain);
}

void PopupCheatTool::ShowDetail(const std::string& name) {
  if (pDetail != nullptr) pDetail->SetActive(true);
  if (pInputMethod != nullptr) pInputMethod->SetActive(true);
  if (pShowMessage != nullptr) pShowMessage->SetActive(false);
  const auto found =
      std::find_if(myMethods.begin(), myMethods.end(), [&](const CheatMethod& method) { return method.name == name; });
  if (found == myMethods.end()) return;
  curMethod = *found;
  if (lblName != nullptr) lblName->text = found->name;
  if (lblDetail != nullptr) lblDetail->text = CheatSignature(*found);
  if (pInputContain == nullptr) return;
  for (engine::GameObject* row : ChildrenOf(pInputContain)) row->SetActive(false);
  // Places count from 1 for NameInputs, hence the - 1 for the index.
  for (std::size_t place = 1; place <= found->parameters.size(); ++place) {
    const CheatParameter& parameter = found->parameters[place - 1];
    const std::string typeName = CheatTypeName(parameter);
    const auto rows = ChildrenOf(pInputContain);
    // Rows are named after their type, so a hidden row serves any later parameter of that type.
    // With two text parameters, as in ExampleMethodA, the first row is already active when the
    // second is placed, so another is used or made.
    auto reuse = std::find_if(rows.begin(), rows.end(),
                              [&](engine::GameObject* row) { return !row->activeSelf() && row->name() == typeName; });
    engine::GameObject* row = reuse != rows.end() ? *reuse : nullptr;
    if (row == nullptr) {
      if (!pfInputItem) continue;
      row = pfInputItem(pInputContain);
      row->transform().localScale = {1, 1, 1};
      row->transform().localPosition = {0, 0, 0};
      row->SetName(typeName);
    }
    if (auto* item = row->GetComponent<CheatInputParaItem>()) {
      item->Show(parameter);
      item->NameInputs(place);
    }
  }
  RelayoutChildren(pInputContain);
}

void PopupCheatTool::OnClickRun() {
  if (!curMethod) return;
  // A copy, so the run doesn't depend on curMethod or the list while the cheat changes the game.
  const CheatMethod method = *curMethod;
  std::vector<CheatInputParaItem*> rows;
  if (pInputContain != nullptr)
    for (engine::GameObject* row : ChildrenOf(pInputContain))
      if (row->activeSelf())
        if (auto* item = row->GetComponent<CheatInputParaItem>()) rows.push_back(item);
  // Rows and parameters are paired by child order alone, so the method runs only when their
  // numbers agree.
  if (rows.size() == method.parameters.size()) {
    std::vector<CheatValue> values;
    // Every value is read before anything runs, so one bad value means no part of the cheat
    // happens. The early return keeps curMethod, and Run can be pressed again.
    for (CheatInputParaItem* row : rows) {
      std::string error;
      std::optional<CheatValue> value = row->GetParaValue(error);
      if (!value) {
        // Refused: the detail stays for the tester to mend the value.
        if (lblMessage != nullptr) lblMessage->text = error;
        if (pShowMessage != nullptr) pShowMessage->SetActive(true);
        return;
      }
      values.push_back(std::move(*value));
    }
    // Comes after the checks, so a refused call doesn't enter the recent list.
    AddRecent(method);
    const CheatResult result = method.run(values);
    // A text is shown and the popup stays open, a bool closes it only when true, and no result
    // closes it.
    if (const std::string* text = std::get_if<std::string>(&result)) {
      if (lblMessage != nullptr) lblMessage->text = *text;
      if (pShowMessage != nullptr) pShowMessage->SetActive(true);
      if (pInputMethod != nullptr) pInputMethod->SetActive(false);
    } else if (const bool* close = std::get_if<bool>(&result)) {
      if (*close) gameObject().SetActive(false);
    } else {
      gameObject().SetActive(false);
    }
  }
  if (method.result == CheatType::Void) {
    // The text is cleared directly as a string, which calls no change handler, so the list is
    // refreshed by hand.
    if (ifMethod != nullptr) ifMethod->text.clear();
    OnSearchChanged({});
    if (pDetail != nullptr) pDetail->SetActive(false);
  }
  // The next run needs a fresh choice from the list.
  curMethod.reset();
}

void PopupCheatTool::AddRecent(const CheatMethod& method) {
  const bool known = std::any_of(recentMethods.begin(), recentMethods.end(),
                                 [&](const CheatMethod& recent) { return recent.name == method.name; });
  // A method already listed keeps its place; running it again doesn't move it up.
  if (known) return;
  recentMethods.push_back(method);
  // The oldest stands first, so it is the one dropped when the list grows past kRecentCount.
  if (recentMethods.size() > kRecentCount) recentMethods.erase(recentMethods.begin());
  if (pRecentContain == nullptr) return;
  const auto buttons = ChildrenOf(pRecentContain);
  for (engine::GameObject* button : buttons) button->SetActive(false);
  // The buttons are the container's own and none are made here, so the shorter of the two lists
  // sets how many are shown.
  for (std::size_t i = 0; i < recentMethods.size() && i < buttons.size(); ++i) {
    engine::GameObject* button = buttons[i];
    const std::string name = recentMethods[i].name;
    if (engine::Text* label = LabelOf(button)) label->text = name;
    button->SetActive(true);
    if (auto* click = button->GetComponent<engine::Button>()) {
      // A button may have stood for another method before; without this, one click would call
      // ShowDetail for both.
      click->onClick.RemoveAllListeners();
      click->onClick.AddListener([this, name] { ShowDetail(name); });
    }
  }
}

void PopupCheatTool::OnClickClear() {
  if (ifMethod != nullptr) ifMethod->text.clear();
  OnSearchChanged({});
  if (pDetail != nullptr) pDetail->SetActive(false);
}

// Only hides the popup, so the search, lists and recent methods are still there when it is opened
// again.
void PopupCheatTool::OnClickQuit() { gameObject().SetActive(false); }

// The container must not be null; callers check it first. One without a layout group is left as it
// is.
void PopupCheatTool::RelayoutChildren(engine::GameObject* container) {
  if (auto* layout = container->GetComponent<engine::LayoutGroup>()) layout->RebuildLayout();
}
