#pragma once
// ProfileImageCollection: the runtime images of the three kinds, the active
// catalogue rows in catalogue order. It shares the images with the services.

#include <cstddef>

#include "game/features/profile/i_profile_image.hpp"

class ProfileImageCollection {
 public:
  Velmora::Features::Profile::ProfileImages avatars;
  Velmora::Features::Profile::ProfileImages backgrounds;
  Velmora::Features::Profile::ProfileImages frames;

  ProfileImageCollection() = default;
  ProfileImageCollection(std::size_t avatarCount, std::size_t backgroundCount, std::size_t frameCount);

  // Into the list of its type; any other type is ignored.
  void Append(Velmora::Features::Profile::ProfileImageType type,
              std::shared_ptr<Velmora::Features::Profile::IProfileImage> image);
};
