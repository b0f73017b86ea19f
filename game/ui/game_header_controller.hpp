#pragma once
// GameHeaderController: the entry point the game uses for the header's
// counters. It reads the stored amounts from the player record and drives
// the bar's coin and star views: every change the record announces shows
// the stored amount; a gain counts up linearly over 0.75 s in plain numbers
// from the held amount minus the gain to the held amount, then shows the
// amount held then in short currency form ("12K"); a newer count stops the
// running one where it is and finishes the display itself. It references the
// header bar (headerView, set by the bar's template), whose views it writes.

#include "engine/tasks/task.hpp"
#include "game/ui/game_header_settings.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/item.hpp"

namespace ZIDeroRor::Data {
class UserDataManager;
}
class GameHeaderMiscView;

namespace Velmora::UI::Header {

class GameHeaderView;
class GameHeaderConsumableView;

class GameHeaderController : public SingletonComponent<GameHeaderController> {
 public:
  GameHeaderView* headerView = nullptr;

  // Has the header's coins and stars follow the player record's change
  // event (whichever header is registered then), whatever path changed them.
  static void ConnectTo(ZIDeroRor::Data::UserDataManager& users);
  // The coins or stars view shows the stored amount, unless a count runs
  // there (it ends at the amount held when it completes).
  void FollowRecord(ZIDeroRor::Data::ItemType type);

  // A gain of `amount` coins, already stored. Not animated: shows the stored
  // amount. The task ends with the count, completed or stopped.
  engine::Task<void> UpdateCoin(int amount, bool animate, float delay);
  // The same for stars, counting to the stored stars plus those collected
  // so far in the running level.
  engine::Task<void> UpdateStar(int amount, bool animate, float delay);
  // The same on the view that counts `type`, ending at its stored amount;
  // nothing for a type the lives view shows.
  engine::Task<void> UpdateAmount(ZIDeroRor::Data::ItemType type, int amount, bool animate, float delay);
  // Shows the stored coins (or stars, without the level's), currency formatted.
  void UpdateCoin();
  void UpdateStar();
  GameHeaderMiscView* GetHeaderView(HeaderViewType type) const;

 protected:
  // Shows the stored coins and stars as they are, in the views' own format.
  engine::Task<void> OnInited() override;

 private:
  GameHeaderConsumableView* CountingView(HeaderViewType type) const;
};

}  // namespace Velmora::UI::Header
