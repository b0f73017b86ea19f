#pragma once
// What a runtime profile image offers: IProfileImage its catalogue row and
// lock state, IProfileImageEvent what the picker listens to and how it asks
// for the image to be equipped. OnSelected's flag is true when the player
// picked the image, false for the silent first marking of the equipped one.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/features/profile/profile_image_ids.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::Features::Profile {

class IProfileImage {
 public:
  virtual ~IProfileImage() = default;
  // The catalogue id.
  virtual int Index() const = 0;
  virtual bool IsUnlocked() const = 0;
  virtual const std::string& UnlockDescription() const = 0;
  virtual const std::string& Icon() const = 0;
  virtual ProfileImageType Type() const = 0;
  virtual Profile::UnlockType UnlockType() const = 0;
  virtual int Value() const = 0;
  virtual void Unlock() = 0;
};

class IProfileImageEvent {
 public:
  virtual ~IProfileImageEvent() = default;
  virtual MulticastEvent<int>& OnUnlocked() = 0;
  virtual MulticastEvent<bool>& OnSelected() = 0;
  virtual MulticastEvent<>& OnDeselected() = 0;
  virtual bool TrySelect() = 0;
};

// The kind's service's Select, bound into each image.
using TrySelectProfileImage = std::function<bool(IProfileImageEvent&)>;

using ProfileImages = std::vector<std::shared_ptr<IProfileImage>>;

// The events of a runtime image; null for an image that has none.
IProfileImageEvent* EventsOf(IProfileImage& image);

}  // namespace Velmora::Features::Profile
