#pragma once
// Listener<R(Args...)>: a callable whose identity is "owner plus operation".
// Made from an owner pointer and one of its member functions, or from a free
// function alone. Two listeners made separately from the same pair compare
// equal, so a caller removes a listener by making the same pair again:
//
//   bus.Register(ListenType::CollectStar, Listener(this, &LevelRun::OnCollectStar));
//   bus.Unregister(ListenType::CollectStar, Listener(this, &LevelRun::OnCollectStar));
//
// A listener does not own its owner; the owner must unregister before it goes.
// A default-made listener is empty: it compares equal to other empty ones and
// callers that hold lists of listeners skip it.

#include <cstring>
#include <type_traits>
#include <utility>

template <typename Signature>
class Listener;

template <typename R, typename... Args>
class Listener<R(Args...)> {
 public:
  Listener() = default;

  // A free function, no owner.
  // Implicit, so a function's name reads as a listener.
  Listener(R (*function)(Args...)) : ops_(function ? &FreeOps() : nullptr) {
    Store(function);
  }

  // A member function of `owner`'s class (or one of its bases). The owner is
  // kept as a pointer to the method's own class, so the same object seen
  // through a derived pointer gives the same identity.
  template <typename Owner, typename Method>
    requires std::is_member_function_pointer_v<Method> && std::is_invocable_r_v<R, Method, Owner*, Args...>
  Listener(Owner* owner, Method method) {
    if (owner == nullptr || method == nullptr) return;
    using Class = typename MemberClass<Method>::type;
    Class* self = static_cast<Class*>(owner);
    owner_ = const_cast<void*>(static_cast<const void*>(self));
    ops_ = &MemberOps<Class, Method>();
    Store(method);
  }

  explicit operator bool() const { return ops_ != nullptr; }

  R operator()(Args... args) const {
    return ops_->invoke(owner_, storage_, std::forward<Args>(args)...);
  }

  friend bool operator==(const Listener& a, const Listener& b) {
    if (a.ops_ != b.ops_ || a.owner_ != b.owner_) return false;
    return a.ops_ == nullptr || a.ops_->equal(a.storage_, b.storage_);
  }

 private:
  // Room for a member function pointer (two words on the Itanium ABI).
  struct Storage {
    alignas(void*) unsigned char bytes[2 * sizeof(void*)];
  };
  struct Ops {
    R (*invoke)(void* owner, const Storage& storage, Args&&... args);
    bool (*equal)(const Storage& a, const Storage& b);
  };

  template <typename M>
  struct MemberClass;
  template <typename C, typename M>
  struct MemberClass<M C::*> {
    using type = std::conditional_t<std::is_invocable_v<M C::*, const C*, Args...>, const C, C>;
  };

  template <typename T>
  void Store(T value) {
    static_assert(sizeof(T) <= sizeof(Storage) && std::is_trivially_copyable_v<T>);
    std::memcpy(storage_.bytes, &value, sizeof(T));
  }
  template <typename T>
  static T Load(const Storage& storage) {
    T value;
    std::memcpy(&value, storage.bytes, sizeof(T));
    return value;
  }

  // One table per function type: comparing the tables first keeps the typed
  // comparison below to values of one pointer type.
  static const Ops& FreeOps() {
    using F = R (*)(Args...);
    static constexpr Ops ops{
        [](void*, const Storage& s, Args&&... args) -> R { return Load<F>(s)(std::forward<Args>(args)...); },
        [](const Storage& a, const Storage& b) { return Load<F>(a) == Load<F>(b); }};
    return ops;
  }
  template <typename Class, typename Method>
  static const Ops& MemberOps() {
    static constexpr Ops ops{
        [](void* owner, const Storage& s, Args&&... args) -> R {
          return (static_cast<Class*>(owner)->*Load<Method>(s))(std::forward<Args>(args)...);
        },
        [](const Storage& a, const Storage& b) { return Load<Method>(a) == Load<Method>(b); }};
    return ops;
  }

  void* owner_ = nullptr;
  const Ops* ops_ = nullptr;
  Storage storage_{};
};

template <typename R, typename... Args>
Listener(R (*)(Args...)) -> Listener<R(Args...)>;
template <typename Owner, typename C, typename R, typename... Args>
Listener(Owner*, R (C::*)(Args...)) -> Listener<R(Args...)>;
template <typename Owner, typename C, typename R, typename... Args>
Listener(Owner*, R (C::*)(Args...) const) -> Listener<R(Args...)>;
