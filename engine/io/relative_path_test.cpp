#include "engine/io/relative_path.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RelativePath, OnlyPlainPartsBelowTheFolderPass) {
  struct Case {
    std::string name;
    bool path;  // IsSafeRelativePath
    bool file;  // IsSafeFileName
  };
  const Case cases[] = {
      {"0a1b2c", true, true},        {"Level 3", true, true},      {"Levels/Individual", true, false},
      {"", false, false},            {".", false, false},          {"..", false, false},
      {"../x", false, false},        {"Levels/../../x", false, false}, {"/etc/x", false, false},
      {"a//b", false, false},        {"./x", false, false},        {"Levels/", false, false},
      {"a\\b", false, false},        {"C:x", false, false},        {std::string("a\0b", 3), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::IsSafeRelativePath(c.name), c.path) << c.name;
    EXPECT_EQ(engine::IsSafeFileName(c.name), c.file) << c.name;
  }
}

}  // namespace
