#pragma once
// LevelFolderInfo: one entry of the level list: the name and number stored
// inside a level file of the editor's folder, and whether the list shows it
// selected.

#include <string>

namespace Velmora::LevelEditor {

struct LevelFolderInfo {
  std::string Name;
  int Level = 0;
  bool IsSelected = false;
  // A file the editor could not read: listed, never loaded.
  bool IsDamaged = false;
};

}  // namespace Velmora::LevelEditor
