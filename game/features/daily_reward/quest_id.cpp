/*
 * Fills eight 16-bit parts at random, then fixes the bits that mark the UUID's kind.
 */
#include "game/features/daily_reward/quest_id.hpp"

#include <cstdio>

#include "engine/core/random.hpp"

namespace Velmora::Features::DailyReward {

std::string NewQuestId() {
  unsigned short part[8];
  for (unsigned short& p : part) p = static_cast<unsigned short>(engine::Random::Range(0, 0x10000));
  // Replaces the top four bits: 0xabcd becomes 0x4bcd.
  part[3] = static_cast<unsigned short>((part[3] & 0x0fff) | 0x4000);  // version 4
  part[4] = static_cast<unsigned short>((part[4] & 0x3fff) | 0x8000);  // variant 1
  // Holds 32 hex digits, four hyphens and the terminator, 37 bytes.
  char text[40];
  std::snprintf(text, sizeof text, "%04x%04x-%04x-%04x-%04x-%04x%04x%04x", part[0], part[1], part[2], part[3], part[4],
                part[5], part[6], part[7]);
  return text;
}

}  // namespace Velmora::Features::DailyReward
