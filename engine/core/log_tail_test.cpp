/*
 * Checks that each tail keeps its own newest entries up to its capacity, and that the capturing
 * sink still receives what a tail has already dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log_tail.hpp"

namespace {

std::vector<std::string> TextsOf(const engine::LogTail& tail) {
  std::vector<std::string> texts;
  for (const engine::LogEntry& entry : tail.Entries()) texts.push_back(entry.text);
  return texts;
}

TEST(LogTailTest, KeepsTheLatestEntriesBesideTheCapture) {
  engine::CapturedLog captured;
  engine::Log::Info("before");
  engine::LogTail tail(2);
  for (const char* text : {"one", "two", "three"}) engine::Log::Info(text);
  engine::Log::Error("four");
  // Capacity 2 and four writes since construction: "one" and "two" were pushed out, and "before"
  // came too early to be seen.
  EXPECT_EQ(TextsOf(tail), (std::vector<std::string>{"three", "four"}));
  EXPECT_EQ(tail.Entries().back().level, engine::LogLevel::Error);
  EXPECT_TRUE(captured.Contains("two")) << "the sink still gets every entry";
  {
    // Both tails are alive for "five", so the outer one takes it as well and drops "three".
    engine::LogTail inner(5);
    engine::Log::Info("five");
    EXPECT_EQ(TextsOf(inner), (std::vector<std::string>{"five"}));
  }
  engine::Log::Info("six");
  EXPECT_EQ(TextsOf(tail), (std::vector<std::string>{"five", "six"}));
}

}  // namespace
