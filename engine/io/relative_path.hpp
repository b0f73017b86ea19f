#pragma once
// Names that stay inside a folder: a relative path of plain parts joined by
// '/'. Refused: an empty name, an absolute one, a trailing '/', an empty, "."
// or ".." part, a backslash, a colon (a drive) or NUL. Resources are read and
// downloads written only under names that pass, so outside input never
// reaches a file outside its folder.

#include <string_view>

namespace engine {

bool IsSafeRelativePath(std::string_view path);
// One part of such a path: no folder in it.
bool IsSafeFileName(std::string_view name);

}  // namespace engine
