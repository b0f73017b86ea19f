/*
 * Turns presses and releases of device controls into the started, performed and canceled callbacks
 * of actions. The dispatch functions walk one process-wide list of enabled actions, and each
 * action filters the input by its own bindings and tracks which bound controls it holds. Callbacks
 * may enable, disable or edit handlers while input is being delivered, so both the action list and
 * the handler lists are walked as snapshots, and phases are checked again after a raise.
 */
#include "engine/input/input_action.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/log.hpp"

namespace engine {
namespace {

// Enabled actions in the order they were enabled: the input update delivers
// phases in this order.
std::vector<InputAction*>& Enabled() {
  // Holds plain pointers without ownership, so an action has to leave the list before its memory
  // goes; Disable and the destructor both see to that.
  static std::vector<InputAction*> enabled;
  return enabled;
}

bool IsEnabled(InputAction* action) {
  // Compares addresses only and does not look inside the action, so it can be asked about a
  // pointer whose action has since been destroyed.
  const auto& enabled = Enabled();
  return std::find(enabled.begin(), enabled.end(), action) != enabled.end();
}

bool SameName(std::string_view a, std::string_view b) {
  // Passing both end iterators makes names of different length unequal. The casts matter because
  // std::tolower is undefined for negative char values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// Each action sees the input through a snapshot of the enabled list, skipping
// any a callback has disabled (or destroyed) meanwhile.
template <typename Visit>
void ForEachEnabled(Visit visit) {
  // An action enabled by a callback is absent from this copy, so it does not see the input being
  // delivered, only later input.
  const std::vector<InputAction*> snapshot = Enabled();
  for (InputAction* action : snapshot)
    if (IsEnabled(action)) visit(*action);
}

}  // namespace

// Handlers are changed by building a new list and swapping it in; a Raise in progress keeps the
// old one alive through its shared pointer.
InputAction::Event::Id InputAction::Event::Add(Callback callback) {
  const Id id = nextId_++;
  // An empty callback still uses up an id but is not stored, so Remove returns false for that id.
  if (!callback) return id;
  auto next = std::make_shared<std::vector<std::pair<Id, Callback>>>(*handlers_);
  next->emplace_back(id, std::move(callback));
  handlers_ = std::move(next);
  return id;
}

bool InputAction::Event::Remove(Id id) {
  auto it = std::find_if(handlers_->begin(), handlers_->end(), [id](const auto& h) { return h.first == id; });
  if (it == handlers_->end()) return false;
  auto next = std::make_shared<std::vector<std::pair<Id, Callback>>>(*handlers_);
  next->erase(next->begin() + (it - handlers_->begin()));
  handlers_ = std::move(next);
  return true;
}

void InputAction::Event::Raise(const CallbackContext& context) const {
  // The copied pointer keeps the list and its callbacks alive even if a handler removes itself
  // while running.
  const auto snapshot = handlers_;
  for (const auto& [id, callback] : *snapshot) {
    try {
      callback(context);
    } catch (...) {
      Log::Exception(std::current_exception());
    }
  }
}

InputAction::InputAction(std::string name, std::vector<InputBinding> bindings, InputActionMap* map)
    : name_(std::move(name)), bindings_(std::move(bindings)), map_(map) {}

// Destruction raises no canceled callback, even in the middle of a press; Disable is the path that
// does.
InputAction::~InputAction() { std::erase(Enabled(), this); }

void InputAction::AddBinding(InputBinding binding) { bindings_.push_back(binding); }

void InputAction::Enable() {
  if (enabled_) return;
  enabled_ = true;
  phase_ = InputActionPhase::Waiting;
  // Starting with nothing held is what makes an already pressed control wait: its later release is
  // not found in held_ and is ignored.
  held_.clear();
  lastPosition_.reset();
  Enabled().push_back(this);
}

void InputAction::Disable() {
  if (!enabled_) return;
  enabled_ = false;
  // Leaves the list before canceled is raised. If a handler enables the action again, the entry
  // that Enable adds must not be erased afterwards.
  std::erase(Enabled(), this);
  const bool inProgress = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
  // Cleared before the raise, so the canceled context reports the button as 0 rather than 1.
  held_.clear();
  if (inProgress) Raise(canceled, InputActionPhase::Canceled);
  if (!enabled_) phase_ = InputActionPhase::Disabled;  // unless a handler enabled it again
}

void InputAction::Raise(Event& event, InputActionPhase phase) {
  // The phase is set before the handlers run, so callers can compare it afterwards to learn
  // whether a handler disabled or re-enabled the action.
  phase_ = phase;
  const CallbackContext context(*this, phase, lastControl_, IsPressed(), lastPosition_);
  event.Raise(context);
}

void InputAction::OnButton(const InputBinding& control, bool pressed, std::optional<Vector2> position) {
  if (std::find(bindings_.begin(), bindings_.end(), control) == bindings_.end()) return;
  const auto held = std::find(held_.begin(), held_.end(), control);
  if (pressed) {
    // A repeated press of a held control is dropped, which keeps held_ free of duplicates; one
    // release then removes the control completely.
    if (held != held_.end()) return;
    held_.push_back(control);
    if (phase_ != InputActionPhase::Waiting) return;  // another bound control already drives it
    lastControl_ = control;
    lastPosition_ = position;
    Raise(started, InputActionPhase::Started);
    // A started handler may have disabled the action.
    if (phase_ == InputActionPhase::Started) Raise(performed, InputActionPhase::Performed);
    return;
  }
  if (held == held_.end()) return;  // pressed before the action was enabled
  held_.erase(held);
  if (!held_.empty()) {
    // With touch and mouse both held, releasing the touch makes the mouse the last control, so
    // later mouse moves update the position while the action stays in progress.
    if (control == lastControl_) lastControl_ = held_.front();  // its pointer now drives the value
    return;
  }
  lastControl_ = control;
  lastPosition_ = position;
  Raise(canceled, InputActionPhase::Canceled);
  // Skipped when a handler disabled the action, so that Disabled is not overwritten with Waiting.
  if (phase_ == InputActionPhase::Canceled) phase_ = InputActionPhase::Waiting;
}

void InputAction::OnPointerMoved(const InputBinding& control, Vector2 position) {
  // Moves of a pointer that is held but does not drive the action are ignored, and no callback is
  // raised for a move.
  if (control == lastControl_ && IsPressed()) lastPosition_ = position;
}

void InputAction::DropControls(const std::function<bool(const InputBinding&)>& present) {
  const std::size_t before = held_.size();
  std::erase_if(held_, [&](const InputBinding& c) { return !present(c); });
  // Requires that something was held before; otherwise an idle action would raise canceled at each
  // update.
  if (before > 0 && held_.empty()) {
    Raise(canceled, InputActionPhase::Canceled);
    if (phase_ == InputActionPhase::Canceled) phase_ = InputActionPhase::Waiting;
  }
}

void InputActionDispatch::Button(const InputBinding& control, bool pressed, std::optional<Vector2> position) {
  ForEachEnabled([&](InputAction& a) { a.OnButton(control, pressed, position); });
}

void InputActionDispatch::PointerMoved(const InputBinding& control, Vector2 position) {
  ForEachEnabled([&](InputAction& a) { a.OnPointerMoved(control, position); });
}

void InputActionDispatch::DropControls(const std::function<bool(const InputBinding&)>& present) {
  ForEachEnabled([&](InputAction& a) { a.DropControls(present); });
}

void InputActionDispatch::ResetPhases() {
  // Walks the live list without a snapshot, which works because no callbacks run here and nothing
  // can change the list.
  for (InputAction* action : Enabled()) {
    action->phase_ = InputActionPhase::Waiting;
    action->held_.clear();
    action->lastPosition_.reset();
  }
}

InputActionMap::InputActionMap(std::string name, InputActionAsset* asset) : name_(std::move(name)), asset_(asset) {}

InputAction* InputActionMap::AddAction(std::string name, std::vector<InputBinding> bindings) {
  if (FindAction(name) != nullptr) {
    Log::Error("Input action map '" + name_ + "' already has an action '" + name + "'");
    return nullptr;
  }
  // Actions sit behind unique_ptr, so pointers handed out earlier stay valid when the vector
  // grows.
  actions_.push_back(std::make_unique<InputAction>(std::move(name), std::move(bindings), this));
  return actions_.back().get();
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
  for (const auto& action : actions_)
    if (SameName(action->name(), name)) return action.get();
  return nullptr;
}

void InputActionMap::Enable() {
  for (const auto& action : actions_) action->Enable();
}

void InputActionMap::Disable() {
  for (const auto& action : actions_) action->Disable();
}

bool InputActionMap::enabled() const {
  // A map without actions counts as disabled, and enabling it has no lasting effect on actions
  // added later.
  return std::any_of(actions_.begin(), actions_.end(), [](const auto& a) { return a->enabled(); });
}

InputActionMap* InputActionAsset::AddActionMap(std::string name) {
  if (FindActionMap(name) != nullptr) {
    Log::Error("Input action asset already has a map '" + name + "'");
    return nullptr;
  }
  maps_.push_back(std::make_unique<InputActionMap>(std::move(name), this));
  return maps_.back().get();
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
  for (const auto& map : maps_)
    if (SameName(map->name(), name)) return map.get();
  return nullptr;
}

std::unique_ptr<InputActionAsset> InputActionAsset::CreateDefaultGameplay() {
  auto asset = std::make_unique<InputActionAsset>();
  InputActionMap* gameplay = asset->AddActionMap("Gameplay");
  gameplay->AddAction("ClickAction", {InputBinding::PrimaryTouchPress(), InputBinding::MouseLeftButton()});
  return asset;
}

}  // namespace engine
