#pragma once
// SimpleMVVM: a small view-model layer for the popups that keep their logic
// apart from their widgets. A view model raises PropertyChanged with the name
// of each property that really changed (SetProperty); a view maps property
// names to update actions; commands wrap what buttons run. Direct calls on the
// main thread; no bindings by reflection. The popup base of view-model
// popups (PopupViewModelBase) lives with the header it configures, in game/ui.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/component.hpp"
#include "kit/core/multicast_event.hpp"

namespace ZIDeroRor::UI::SimpleMVVM {

struct PropertyChangedEventArgs {
  std::string PropertyName;
};

// The sender is the view model itself (through this base, so that a listener
// can compare it with or cast it to the model it holds).
class INotifyPropertyChanged {
 public:
  virtual ~INotifyPropertyChanged() = default;
  MulticastEvent<const INotifyPropertyChanged*, const PropertyChangedEventArgs&> PropertyChanged;

 protected:
  // Stores `value` and raises PropertyChanged unless the field already
  // equals it; true when it changed.
  template <typename T>
  bool SetProperty(T& field, const T& value, const std::string& propertyName) {
    if (field == value) return false;
    field = value;
    OnPropertyChanged(propertyName);
    return true;
  }
  void OnPropertyChanged(const std::string& propertyName) {
    PropertyChanged.Invoke(this, PropertyChangedEventArgs{propertyName});
  }
};

class IViewModel {
 public:
  virtual ~IViewModel() = default;
};
class IView {
 public:
  virtual ~IView() = default;
};

class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual void Execute() = 0;
};

template <typename T>
class ICommandWithParameter {
 public:
  virtual ~ICommandWithParameter() = default;
  virtual void Execute(T parameter) = 0;
  virtual bool CanExecute() const = 0;
};

// Execute does not consult the predicate: a caller that must respect it asks
// CanExecute first.
class RelayCommand : public ICommand {
 public:
  explicit RelayCommand(std::function<void()> execute, std::function<bool()> canExecute = {})
      : _canExecute(std::move(canExecute)), _execute(std::move(execute)) {}
  void Execute() override {
    if (_execute) _execute();
  }
  bool CanExecute() const { return !_canExecute || _canExecute(); }

 private:
  std::function<bool()> _canExecute;
  std::function<void()> _execute;
};

template <typename T>
class RelayCommandWithParameter : public ICommandWithParameter<T> {
 public:
  explicit RelayCommandWithParameter(std::function<void(T)> execute, std::function<bool()> canExecute = {})
      : _canExecute(std::move(canExecute)), _executeWithParameter(std::move(execute)) {}
  void Execute(T parameter) override {
    if (_executeWithParameter) _executeWithParameter(std::move(parameter));
  }
  bool CanExecute() const override { return !_canExecute || _canExecute(); }

 private:
  std::function<bool()> _canExecute;
  std::function<void(T)> _executeWithParameter;
};

class IPopupViewModel : public IViewModel {
 public:
  virtual RelayCommand& OnClosePopupCommand() = 0;
};

class SimpleBindingViewModel : public engine::Component, public IViewModel, public INotifyPropertyChanged {};

// A view of a view model: runs the update action of each changed property it
// maps; unmapped names change nothing. Either side may be destroyed first: the
// view holds its view model by handle and, while that lives, its subscription,
// which it gives back when it is destroyed or bound anew.
template <typename TViewModel>
class ComponentView : public engine::Component, public IView {
  static_assert(std::is_base_of_v<engine::Object, TViewModel>, "a view model is a scene object");

 public:
  // Empty once the view model is destroyed.
  engine::Handle<TViewModel> ViewModel;
  std::map<std::string, std::function<void()>> PropertyUpdaters;

  void Bind(TViewModel& viewModel) {
    Unbind();
    ViewModel = &viewModel;
    subscription_ = viewModel.PropertyChanged.Add(
        std::function<void(const INotifyPropertyChanged*, const PropertyChangedEventArgs&)>(
            [this](const INotifyPropertyChanged* sender, const PropertyChangedEventArgs& e) {
              OnViewModelPropertyChanged(sender, e);
            }));
  }
  void OnViewModelPropertyChanged(const INotifyPropertyChanged*, const PropertyChangedEventArgs& e) {
    if (auto found = PropertyUpdaters.find(e.PropertyName); found != PropertyUpdaters.end() && found->second)
      found->second();
  }

 protected:
  void OnDestroy() override { Unbind(); }

 private:
  void Unbind() {
    if (TViewModel* model = ViewModel.get()) model->PropertyChanged.Remove(subscription_);
    ViewModel = nullptr;
  }
  typename MulticastEvent<const INotifyPropertyChanged*, const PropertyChangedEventArgs&>::HandlerId subscription_ = 0;
};

}  // namespace ZIDeroRor::UI::SimpleMVVM
