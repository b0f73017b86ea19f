#pragma once
// UIProfileImage: one entry of the profile's picture picker. Unlocked, its
// select button equips the image; locked, the lock overlay covers it with
// the badge of the image's unlock type, and the overlay's lock button tells
// how the image unlocks (or buys it, or plays a rewarded ad) and pops the
// entry's bubble with the condition. An unlock queues the overlay's fade,
// which plays when the entry's page next shows.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/template.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"
#include "game/features/profile/bubble_profile.hpp"
#include "game/features/profile/i_profile_image.hpp"

namespace Velmora::Features::Profile {

// An unlock badge: the picture of its unlock type with the description.
class UIProfileUnlockCondition : public engine::Component {
 public:
  Profile::UnlockType UnlockType = Profile::UnlockType::Level;
  engine::Text* unlockValue = nullptr;
};

// An authored badge and the unlock type it stands for.
struct UnlockBadgeTemplate {
  Profile::UnlockType type = Profile::UnlockType::Level;
  engine::Template<UIProfileUnlockCondition> badge;
};

class UIProfileImage : public engine::Component {
 public:
  static constexpr const char* kComingSoon = "Coming soon";
  static constexpr float kUnlockFadeSeconds = 0.5f;
  static constexpr float kSelectPunch = 0.25f;

  engine::Text* contentImage = nullptr;  // the image's icon, as the select button's label
  engine::CanvasGroup* lockedGroup = nullptr;  // the lock overlay
  engine::GameObject* lockObj = nullptr;
  engine::Text* selectObj = nullptr;
  engine::Button* lockButton = nullptr;
  engine::Button* selectButton = nullptr;
  BubbleProfile* bubble = nullptr;
  bool queueToUnlock = false;
  std::shared_ptr<IProfileImage> _profileImage;
  engine::GameObject* unlockDescriptionTransform = nullptr;  // the badge's parent
  // The badges by unlock type; a type without its own takes the first.
  std::vector<UnlockBadgeTemplate> unlockConditionsTemplates;

  // The entry as the picker's pages hold it.
  static engine::Template<UIProfileImage> Template();

  int Index() const { return _profileImage ? _profileImage->Index() : 0; }
  void Init(std::shared_ptr<IProfileImage> image);
  void OnClickSelect();
  void OnClickLock();
  void Lock(Profile::UnlockType type, const std::string& description);
  // The queued unlock plays: the overlay fades out, then the entry shows unlocked.
  void AnimationUnlock();
  void ShowUnlocked();

 protected:
  void OnDestroy() override;

 private:
  void UnlockPaid();
};

}  // namespace Velmora::Features::Profile
