/*
 * Keeps one process-wide callback in a function-local static, built on first use, so setting it
 * never depends on initialization order.
 */
#include "cli/run_hook.hpp"

#include <utility>

namespace Velmora::Cli {
namespace {

std::function<void()>& FirstSceneHook() {
  static std::function<void()> hook;
  return hook;
}

}  // namespace

void SetFirstSceneHook(std::function<void()> place) { FirstSceneHook() = std::move(place); }

void RunFirstSceneHook() {
  if (const std::function<void()>& hook = FirstSceneHook()) hook();
}

}  // namespace Velmora::Cli
