#pragma once
// ListenerManager: the process-wide event bus. Features announce game events
// by key and hear them without holding references to each other. Listeners of
// a key run synchronously, in registration order, inside the broadcasting
// call; the asynchronous variant awaits each listener's task before calling
// the next one.
//
// Listeners are Listener values (owner plus operation, see listener.hpp); the
// bus keeps copies and never owns an owner: an owner unregisters before it
// goes. Main thread only; nothing is locked.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/tasks/task.hpp"
#include "kit/core/listener.hpp"
#include "kit/core/type_name.hpp"

// Each key carries one kind of argument, fixed by the first registration:
//   none                    Register(key, Listener<void()>)          Broadcast(key)
//   T by copy               Register(key, Listener<void(T)>)         Broadcast(key, T)
//   T by read-only ref      Register(key, ActionRefT<T>)             Broadcast(key, std::cref(t))
//
//   key                           argument
//   PurchaseRemoveAds             none
//   UpdateBannerViewHeight        float by copy (banner height in pixels)
//   OnChangeTheme                 none
//   UpdateUnlockTheme             none
//   AnalyticsCheckDependencies    none
//   RemoteConfigComplete          none
//   StartGame                     none
//   BuyInfiniteHeart              int by copy (minutes of unlimited lives)
//   BackHome                      none
//   PurchaseCarInCollection       none
//   UseCarCollection              none
//   Win, Lose                     none
//   PurchaseLosePackage           none
//   OnUpdateAdsBreakIdleTime      float by copy (idle threshold)
//   IncreaseChapterProgress       none
//   UpdateIngameChapterTheme      none
//   UpdateQuestProgress           QuestType by copy
//   UpdateQuestCollectProgress    CollectTypeQuest by copy
//   CollectStar                   int by copy (stars)
//   CheckUnlockFeature            none
//   UnlockFeature                 ScrollScreenType by copy
//   ChangeAvatar, ChangeBackground, ChangeFrame   none
//   UpdateItemData                ItemData by reference, through BroadcastStruct
//   RequestUpdateMasterPassOnWin  none
//   OnCoinCollected               int by reference
//   OnSetActiveBannerAd           bool by reference
//   RequestUpdateLeaguesOnWin     none
//   RequestUpdateLeaguesData      none
//   RequestUpdateLeaderBoardOnWin none
//   ActivePlayBtn                 bool by copy
enum class ListenType : std::int32_t {
  PurchaseRemoveAds = 1,
  UpdateBannerViewHeight = 3,
  OnChangeTheme = 4,
  UpdateUnlockTheme = 5,
  AnalyticsCheckDependencies = 6,
  RemoteConfigComplete = 7,
  StartGame = 10,
  BuyInfiniteHeart = 11,
  BackHome = 12,
  PurchaseCarInCollection = 13,
  UseCarCollection = 14,
  Win = 15,
  Lose = 16,
  PurchaseLosePackage = 17,
  OnUpdateAdsBreakIdleTime = 18,
  IncreaseChapterProgress = 19,
  UpdateIngameChapterTheme = 20,
  UpdateQuestProgress = 21,
  UpdateQuestCollectProgress = 22,
  CollectStar = 23,
  CheckUnlockFeature = 24,
  UnlockFeature = 25,
  ChangeAvatar = 26,
  ChangeBackground = 27,
  ChangeFrame = 28,
  UpdateItemData = 29,
  RequestUpdateMasterPassOnWin = 30,
  OnCoinCollected = 31,
  OnSetActiveBannerAd = 32,
  RequestUpdateLeaguesOnWin = 33,
  RequestUpdateLeaguesData = 34,
  RequestUpdateLeaderBoardOnWin = 35,
  ActivePlayBtn = 36,
};

// Hash and equality of keys by their number.
struct ListenTypeComparer {
  bool operator()(ListenType a, ListenType b) const { return a == b; }
  std::size_t operator()(ListenType key) const {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(key));
  }
};

template <typename T>
using ActionRefT = Listener<void(const T&)>;

// Lets groups of every kind sit in one map.
class IListenerGroup {
 public:
  virtual ~IListenerGroup() = default;
};

namespace listener_detail {

// The listener list of one group and the rules of a pass: removals asked for
// while a pass walks the list are queued and applied once no pass is open, so
// the list only grows under a pass and indexes into it stay valid. Passes may
// nest (a listener broadcasting its own key) or overlap (asynchronous passes
// spanning frames); the queue waits for the last of them.
template <typename L>
class ListenerList {
 public:
  bool TrySubscribe(const L& listener) {
    if (Contains(m_ActionContexts, listener)) return false;
    m_ActionContexts.push_back(listener);
    return true;
  }

  bool TryUnsubscribe(const L& listener) {
    if (m_IsBroadcasting) {
      if (!Contains(m_PendingUnsubscribers, listener)) m_PendingUnsubscribers.push_back(listener);
      return true;
    }
    return EraseFirst(m_ActionContexts, listener);
  }

  bool IsBroadcasting() const { return m_IsBroadcasting; }
  const std::vector<L>& Listeners() const { return m_ActionContexts; }

 protected:
  // Ends the pass when it goes, also when a listener's failure unwinds it or
  // when a suspended asynchronous pass is torn down.
  class Pass {
   public:
    explicit Pass(ListenerList& list) : list_(list), count_(list.m_ActionContexts.size()) {
      ++list_.m_OpenPasses;
      list_.m_IsBroadcasting = true;
    }
    ~Pass() { list_.EndPass(); }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

    // Listeners registered during the pass are heard from the next pass on.
    std::size_t Count() const { return count_; }
    // A copy: a registration made by the call may grow the list under it.
    L At(std::size_t i) const { return list_.m_ActionContexts[i]; }

   private:
    ListenerList& list_;
    std::size_t count_;
  };

  template <typename... A>
  void RunPass(A&... args) {
    Pass pass(*this);
    for (std::size_t i = 0; i < pass.Count(); ++i) {
      const L listener = pass.At(i);
      if (listener) listener(args...);
    }
  }

 private:
  static bool Contains(const std::vector<L>& list, const L& listener) {
    for (const L& l : list) {
      if (l == listener) return true;
    }
    return false;
  }
  static bool EraseFirst(std::vector<L>& list, const L& listener) {
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (*it == listener) {
        list.erase(it);
        return true;
      }
    }
    return false;
  }
  void EndPass() {
    if (--m_OpenPasses > 0) return;
    m_IsBroadcasting = false;
    for (const L& listener : m_PendingUnsubscribers) EraseFirst(m_ActionContexts, listener);
    m_PendingUnsubscribers.clear();
  }

  std::vector<L> m_ActionContexts;
  std::vector<L> m_PendingUnsubscribers;
  bool m_IsBroadcasting = false;
  int m_OpenPasses = 0;
};

template <typename T>
struct IsReferenceWrapper : std::false_type {};
template <typename T>
struct IsReferenceWrapper<std::reference_wrapper<T>> : std::true_type {};

// std::cref(t) marks a by-reference broadcast, so it is never a by-copy value.
template <typename T>
concept ByCopyArgument = !std::is_reference_v<T> && !std::is_void_v<T> && !IsReferenceWrapper<T>::value;

}  // namespace listener_detail

class ListenerGroup final : public IListenerGroup, public listener_detail::ListenerList<Listener<void()>> {
 public:
  static std::string KindName() { return "ListenerGroup"; }
  void Broadcast() { RunPass(); }
};

template <typename T>
class ListenerGroupT final : public IListenerGroup, public listener_detail::ListenerList<Listener<void(T)>> {
 public:
  static std::string KindName() { return "ListenerGroupT<" + TypeName<T>::Get() + ">"; }
  // Every listener gets its own copy of `value`.
  void Broadcast(const T& value) { this->RunPass(value); }
};

template <typename T>
class ListenerGroupStructT final : public IListenerGroup, public listener_detail::ListenerList<ActionRefT<T>> {
 public:
  static std::string KindName() { return "ListenerGroupStructT<" + TypeName<T>::Get() + ">"; }
  // Every listener reads the same variable.
  void Broadcast(const T& value) { this->RunPass(value); }
};

// Reached only by BroadcastStruct; no registration makes one.
template <typename T>
class ListenerGroupStruct final : public IListenerGroup, public listener_detail::ListenerList<ActionRefT<T>> {
 public:
  static std::string KindName() { return "ListenerGroupStruct<" + TypeName<T>::Get() + ">"; }
  void Broadcast(const T& value) { this->RunPass(value); }
};

// ListenerGroupAsync<T>: listeners taking a T and returning a task;
// ListenerGroupAsync<> (T = void): listeners without argument.
template <typename T = void>
class ListenerGroupAsync final : public IListenerGroup,
                                 public listener_detail::ListenerList<Listener<engine::Task<void>(T)>> {
 public:
  static std::string KindName() { return "ListenerGroupAsync<" + TypeName<T>::Get() + ">"; }
  // The pass holds the group and its own copy of `value` until it ends.
  static engine::Task<void> BroadcastAsync(std::shared_ptr<ListenerGroupAsync> group, T value) {
    typename ListenerGroupAsync::Pass pass(*group);
    for (std::size_t i = 0; i < pass.Count(); ++i) {
      const auto listener = pass.At(i);
      if (listener) co_await listener(value);
    }
  }
};

template <>
class ListenerGroupAsync<void> final : public IListenerGroup,
                                       public listener_detail::ListenerList<Listener<engine::Task<void>()>> {
 public:
  static std::string KindName() { return "ListenerGroupAsync"; }
  static engine::Task<void> BroadcastAsync(std::shared_ptr<ListenerGroupAsync> group);
};

class ListenerManager {
 public:
  // The one bus of the game, made on first use and never destroyed, so owners
  // that unregister while the process ends still find it.
  static ListenerManager& Instance();

  // Own buses serve tests; the game uses Instance().
  ListenerManager() = default;
  ListenerManager(const ListenerManager&) = delete;
  ListenerManager& operator=(const ListenerManager&) = delete;

  // Keys without argument.
  void Register(ListenType key, const Listener<void()>& action) {
    Subscribe<ListenerGroup>(m_ObserverGroupDict, key, action);
  }
  void Unregister(ListenType key, const Listener<void()>& action) {
    if (auto* group = Find<ListenerGroup>(m_ObserverGroupDict, key)) group->TryUnsubscribe(action);
  }
  void Broadcast(ListenType key) {
    if (auto* group = Find<ListenerGroup>(m_ObserverGroupDict, key)) group->Broadcast();
  }

  // Keys with an argument by copy. The argument's type picks the group, so a
  // float key is broadcast with a float (Broadcast<float>(key, 0)).
  template <listener_detail::ByCopyArgument T>
  void Register(ListenType key, const Listener<void(T)>& action) {
    Subscribe<ListenerGroupT<T>>(m_ObserverGroupDict, key, action);
  }
  template <listener_detail::ByCopyArgument T>
  void Unregister(ListenType key, const Listener<void(T)>& action) {
    if (auto* group = Find<ListenerGroupT<T>>(m_ObserverGroupDict, key)) group->TryUnsubscribe(action);
  }
  template <listener_detail::ByCopyArgument T>
  void Broadcast(ListenType key, T value) {
    if (auto* group = Find<ListenerGroupT<T>>(m_ObserverGroupDict, key)) group->Broadcast(value);
  }

  // Keys with an argument by read-only reference: Broadcast(key, std::cref(t)).
  template <typename T>
  void Register(ListenType key, const ActionRefT<T>& action) {
    Subscribe<ListenerGroupStructT<T>>(m_ObserverGroupDict, key, action);
  }
  template <typename T>
  void Unregister(ListenType key, const ActionRefT<T>& action) {
    if (auto* group = Find<ListenerGroupStructT<T>>(m_ObserverGroupDict, key)) group->TryUnsubscribe(action);
  }
  template <typename T>
  void Broadcast(ListenType key, std::reference_wrapper<const T> value) {
    if (auto* group = Find<ListenerGroupStructT<T>>(m_ObserverGroupDict, key)) group->Broadcast(value.get());
  }
  template <typename T>
  void Broadcast(ListenType key, std::reference_wrapper<T> value) {
    Broadcast(key, std::cref(value.get()));
  }

  // Reaches a ListenerGroupStruct of T only; as no registration makes one,
  // it calls nobody.
  template <typename T>
  void BroadcastStruct(ListenType key, const T& value) {
    if (auto* group = Find<ListenerGroupStruct<T>>(m_ObserverGroupDict, key)) group->Broadcast(value);
  }

  // Asynchronous keys, in their own map: a key may have a group there and one
  // above, and they do not meet. The task completes once the pass has ended;
  // a listener's failure ends the pass and faults it.
  void RegisterAsync(ListenType key, const Listener<engine::Task<void>()>& function) {
    Subscribe<ListenerGroupAsync<>>(m_AsyncObserversDict, key, function);
  }
  void UnregisterAsync(ListenType key, const Listener<engine::Task<void>()>& function) {
    if (auto* group = Find<ListenerGroupAsync<>>(m_AsyncObserversDict, key)) group->TryUnsubscribe(function);
  }
  engine::Task<void> BroadcastAsync(ListenType key);

  template <listener_detail::ByCopyArgument T>
  void RegisterAsync(ListenType key, const Listener<engine::Task<void>(T)>& function) {
    Subscribe<ListenerGroupAsync<T>>(m_AsyncObserversDict, key, function);
  }
  template <listener_detail::ByCopyArgument T>
  void UnregisterAsync(ListenType key, const Listener<engine::Task<void>(T)>& function) {
    if (auto* group = Find<ListenerGroupAsync<T>>(m_AsyncObserversDict, key)) group->TryUnsubscribe(function);
  }
  template <listener_detail::ByCopyArgument T>
  engine::Task<void> BroadcastAsync(ListenType key, T value) {
    auto found = m_AsyncObserversDict.find(key);
    if (found == m_AsyncObserversDict.end()) return engine::CompletedTask();
    auto group = std::dynamic_pointer_cast<ListenerGroupAsync<T>>(found->second);
    if (!group) {
      ReportKindMismatch(ListenerGroupAsync<T>::KindName());
      return engine::CompletedTask();
    }
    return ListenerGroupAsync<T>::BroadcastAsync(std::move(group), std::move(value));
  }

 private:
  using GroupMap = std::unordered_map<ListenType, std::shared_ptr<IListenerGroup>, ListenTypeComparer,
                                      ListenTypeComparer>;

  static void ReportKindMismatch(const std::string& expectedKind);

  // The first registration of a key fixes its group's kind for good.
  template <typename Group, typename L>
  static void Subscribe(GroupMap& map, ListenType key, const L& listener) {
    auto found = map.find(key);
    if (found == map.end()) {
      auto group = std::make_shared<Group>();
      group->TrySubscribe(listener);
      map.emplace(key, std::move(group));
    } else if (auto* group = dynamic_cast<Group*>(found->second.get())) {
      group->TrySubscribe(listener);
    } else {
      ReportKindMismatch(Group::KindName());
    }
  }

  // The key's group when it is of this kind; null when there is none, or
  // (logged) when it is of another kind.
  template <typename Group>
  static Group* Find(GroupMap& map, ListenType key) {
    auto found = map.find(key);
    if (found == map.end()) return nullptr;
    auto* group = dynamic_cast<Group*>(found->second.get());
    if (group == nullptr) ReportKindMismatch(Group::KindName());
    return group;
  }

  GroupMap m_ObserverGroupDict;
  GroupMap m_AsyncObserversDict;
};
