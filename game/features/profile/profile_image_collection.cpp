/*
 * Sorts the runtime images into one list per kind, keeping the order in which they are appended.
 */
#include "game/features/profile/profile_image_collection.hpp"

using Velmora::Features::Profile::IProfileImage;
using Velmora::Features::Profile::ProfileImageType;

ProfileImageCollection::ProfileImageCollection(std::size_t avatarCount, std::size_t backgroundCount,
                                               std::size_t frameCount) {
  // The counts only reserve room: the lists start empty and may grow past them.
  avatars.reserve(avatarCount);
  backgrounds.reserve(backgroundCount);
  frames.reserve(frameCount);
}

void ProfileImageCollection::Append(ProfileImageType type, std::shared_ptr<IProfileImage> image) {
  // At most one test matches, so the pointer is moved from only once.
  if (type == ProfileImageType::Avatar) avatars.push_back(std::move(image));
  if (type == ProfileImageType::Background) backgrounds.push_back(std::move(image));
  if (type == ProfileImageType::Frame) frames.push_back(std::move(image));
}
