#pragma once
// Change notification of the level records. Only the level editor listens;
// gameplay reads the records and never subscribes.

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Velmora {

// A listener is identified by its pointer: adding the same one twice calls it
// twice, and removing it takes out its most recent entry.
template <class T>
using ContentUpdatedListener = std::shared_ptr<const std::function<void(T&)>>;

template <class T>
ContentUpdatedListener<T> MakeContentUpdatedListener(std::function<void(T&)> callback) {
  return std::make_shared<const std::function<void(T&)>>(std::move(callback));
}

template <class T>
class IContentUpdateable {
 public:
  virtual ~IContentUpdateable() = default;
  virtual void UpdateContent(const T& other) = 0;
  virtual void AddContentUpdatedListener(ContentUpdatedListener<T> listener) = 0;
  virtual void RemoveContentUpdatedListener(const ContentUpdatedListener<T>& listener) = 0;
  virtual void NotifyContentUpdated() = 0;
};

// The listener list shared by the four observable bases; T is the record's
// own class, which derives from this.
template <class T>
class ContentNotifier : public IContentUpdateable<T> {
 public:
  void AddContentUpdatedListener(ContentUpdatedListener<T> listener) override {
    listeners_.push_back(std::move(listener));
  }
  void RemoveContentUpdatedListener(const ContentUpdatedListener<T>& listener) override {
    const auto found = std::find(listeners_.rbegin(), listeners_.rend(), listener);
    if (found != listeners_.rend()) listeners_.erase(std::next(found).base());
  }
  void NotifyContentUpdated() override {
    // A copy, so a listener may remove itself while being called.
    const auto listeners = listeners_;
    for (const auto& listener : listeners)
      if (listener && *listener) (*listener)(static_cast<T&>(*this));
  }

 private:
  std::vector<ContentUpdatedListener<T>> listeners_;
};

template <class T>
class ContentUpdateableBase : public ContentNotifier<T> {};

}  // namespace Velmora
