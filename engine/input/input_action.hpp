#pragma once
// Input actions: an InputActionAsset holds named action maps, a map holds
// named actions, an action is bound to button controls of the devices
// (input_system.hpp). Names are matched without regard to ASCII case.
//
// Every action is a button: while enabled, the first press of a bound control
// raises `started` then `performed` (in the same input update); when the last
// bound control it saw pressed is released it raises `canceled` and waits
// again. Disabling an action that is in progress raises `canceled` first. An
// action enabled while its control is already down waits for the next press.
// Callbacks run inside the engine's input phase (see input_system.hpp); one
// that throws is logged and the others still run.
//
// The press controls of the touch screen and the mouse belong to a pointer, so
// their callback context carries that pointer's screen position as the
// action's 2-D value; a key carries none.
//
// Leaves out: value and pass-through actions, interactions (hold, tap,
// multi-tap), processors, composites, control schemes, rebinding and asset
// files: assets are built in code (CreateDefaultGameplay).
// Ownership: whoever creates an asset owns it; the asset owns its maps and a
// map its actions, so the pointers handed out live as long as the asset. An
// asset is neither copied nor moved (enabled actions are known by address).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/input/input_system.hpp"

namespace engine {

class InputAction;
class InputActionMap;
class InputActionAsset;

struct InputBinding {
  enum class Control { PrimaryTouchPress, MouseLeftButton, KeyboardKey };
  Control control = Control::PrimaryTouchPress;
  Key key = Key::Space;  // for KeyboardKey only

  static InputBinding PrimaryTouchPress() { return {Control::PrimaryTouchPress}; }
  static InputBinding MouseLeftButton() { return {Control::MouseLeftButton}; }
  static InputBinding Keyboard(Key key) { return {Control::KeyboardKey, key}; }
  bool operator==(const InputBinding& other) const {
    return control == other.control && (control != Control::KeyboardKey || key == other.key);
  }
};

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

class InputAction {
 public:
  class CallbackContext {
   public:
    InputActionPhase phase() const { return phase_; }
    bool started() const { return phase_ == InputActionPhase::Started; }
    bool performed() const { return phase_ == InputActionPhase::Performed; }
    bool canceled() const { return phase_ == InputActionPhase::Canceled; }
    InputAction& action() const { return *action_; }
    // The bound control that caused this phase.
    const InputBinding& control() const { return control_; }

    // float: 1 while the control is pressed, else 0. Vector2: the pointer's
    // screen position; false from TryReadValue (and (0, 0) from ReadValue)
    // when the control has no position.
    template <typename T>
    bool TryReadValue(T& out) const {
      return InputAction::TryRead(pressed_, position_, out);
    }
    template <typename T>
    T ReadValue() const {
      T value{};
      TryReadValue(value);
      return value;
    }

   private:
    friend class InputAction;
    CallbackContext(InputAction& action, InputActionPhase phase, InputBinding control, bool pressed,
                    std::optional<Vector2> position)
        : action_(&action), phase_(phase), control_(control), pressed_(pressed), position_(position) {}
    InputAction* action_;
    InputActionPhase phase_;
    InputBinding control_;
    bool pressed_;
    std::optional<Vector2> position_;
  };

  using Callback = std::function<void(const CallbackContext&)>;

  // Handlers run in the order added; each raise runs the list as it stood when
  // the raise began.
  class Event {
   public:
    using Id = std::uint64_t;
    Id Add(Callback callback);
    // Whether a handler with this id was there.
    bool Remove(Id id);
    std::size_t Count() const { return handlers_->size(); }

   private:
    friend class InputAction;
    void Raise(const CallbackContext& context) const;
    std::shared_ptr<const std::vector<std::pair<Id, Callback>>> handlers_ =
        std::make_shared<const std::vector<std::pair<Id, Callback>>>();
    Id nextId_ = 1;
  };

  explicit InputAction(std::string name, std::vector<InputBinding> bindings = {}, InputActionMap* map = nullptr);
  ~InputAction();
  InputAction(const InputAction&) = delete;
  InputAction& operator=(const InputAction&) = delete;

  Event started;
  Event performed;
  Event canceled;

  const std::string& name() const { return name_; }
  InputActionMap* actionMap() const { return map_; }
  const std::vector<InputBinding>& bindings() const { return bindings_; }
  void AddBinding(InputBinding binding);

  void Enable();
  void Disable();
  bool enabled() const { return enabled_; }
  InputActionPhase phase() const { return phase_; }
  bool IsPressed() const { return !held_.empty(); }
  // As the callback context reads it, for the control that actuated the
  // action last; float 0 and Vector2 (0, 0) while disabled.
  template <typename T>
  T ReadValue() const {
    T value{};
    if (enabled()) TryRead(IsPressed(), lastPosition_, value);
    return value;
  }

 private:
  friend struct InputActionDispatch;
  template <typename T>
  static bool TryRead(bool pressed, const std::optional<Vector2>& position, T& out) {
    if constexpr (std::is_same_v<T, float>) {
      out = pressed ? 1.0f : 0.0f;
      return true;
    } else {
      static_assert(std::is_same_v<T, Vector2>, "an action's value is a float or a Vector2");
      if (!position) return false;
      out = *position;
      return true;
    }
  }
  void OnButton(const InputBinding& control, bool pressed, std::optional<Vector2> position);
  void OnPointerMoved(const InputBinding& control, Vector2 position);
  void DropControls(const std::function<bool(const InputBinding&)>& present);
  void Raise(Event& event, InputActionPhase phase);

  std::string name_;
  std::vector<InputBinding> bindings_;
  InputActionMap* map_;
  bool enabled_ = false;
  InputActionPhase phase_ = InputActionPhase::Disabled;
  std::vector<InputBinding> held_;  // bound controls seen pressed since enabled
  InputBinding lastControl_;
  std::optional<Vector2> lastPosition_;
};

class InputActionMap {
 public:
  explicit InputActionMap(std::string name, InputActionAsset* asset = nullptr);
  InputActionMap(const InputActionMap&) = delete;
  InputActionMap& operator=(const InputActionMap&) = delete;

  const std::string& name() const { return name_; }
  InputActionAsset* asset() const { return asset_; }
  // A second action of the same name is refused (logged error, nullptr).
  InputAction* AddAction(std::string name, std::vector<InputBinding> bindings = {});
  InputAction* FindAction(std::string_view name) const;
  const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }

  void Enable();
  void Disable();
  // Whether any of its actions is enabled.
  bool enabled() const;

 private:
  std::string name_;
  InputActionAsset* asset_;
  std::vector<std::unique_ptr<InputAction>> actions_;
};

class InputActionAsset {
 public:
  // The map "Gameplay" with the action "ClickAction" bound to a press of the
  // primary touch and of the left mouse button; the map starts disabled.
  static std::unique_ptr<InputActionAsset> CreateDefaultGameplay();

  InputActionAsset() = default;
  InputActionAsset(const InputActionAsset&) = delete;
  InputActionAsset& operator=(const InputActionAsset&) = delete;

  // A second map of the same name is refused (logged error, nullptr).
  InputActionMap* AddActionMap(std::string name);
  InputActionMap* FindActionMap(std::string_view name) const;
  const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }

 private:
  std::vector<std::unique_ptr<InputActionMap>> maps_;
};

// Called by the input update (input_system.cpp).
struct InputActionDispatch {
  static void Button(const InputBinding& control, bool pressed, std::optional<Vector2> position);
  static void PointerMoved(const InputBinding& control, Vector2 position);
  // Cancels actions held only by controls of devices no longer present.
  static void DropControls(const std::function<bool(const InputBinding&)>& present);
  // A new engine's devices start released: enabled actions wait again, silently.
  static void ResetPhases();
};

}  // namespace engine
