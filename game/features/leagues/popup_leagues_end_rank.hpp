#pragma once
// The four end-of-week popups: promotion, demotion, staying at the top tier
// and no change. Each shows the week's tier, the next week's tier and its
// message naming the next tier; both buttons hide it.

#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/ui/graphics.hpp"
#include "game/features/leagues/league_types.hpp"
#include "kit/ui/base_popup.hpp"

namespace Velmora::Features::Leagues {

class BasePopupLeaguesEndRank : public ZIDeroRor::UI::BasePopup {
 public:
  // Authored: one per tier.
  std::vector<std::string> rankSprites;
  std::vector<std::string> mainBackgroundSprites;
  engine::Image* currentRankImage = nullptr;
  engine::Image* nextRankImage = nullptr;
  engine::Image* mainBackgroundImage = nullptr;
  engine::Text* messageText = nullptr;
  engine::GameObject* _particleSystem = nullptr;
  PopupLeaguesEndRankData currentData;

  void Show(std::any data) override;
  void Hide() override;
  virtual void OnClickActionButton() {}
  void OnClickHideButton();

 protected:
  LeagueType NextRank() const { return NextLeagueType(currentData.currentRank, currentData.result); }
  void ShowMessage(const std::string& format);
  void ClickAndHide();
};

class PopupLeaguesUpRank : public BasePopupLeaguesEndRank {
 public:
  void Show(std::any data) override;
  void OnClickActionButton() override { ClickAndHide(); }
};
class PopupLeaguesDownRank : public BasePopupLeaguesEndRank {
 public:
  void Show(std::any data) override;
  void OnClickActionButton() override { ClickAndHide(); }
};
class PopupLeaguesKeepRank : public BasePopupLeaguesEndRank {
 public:
  void Show(std::any data) override;
  void OnClickActionButton() override { ClickAndHide(); }
};
class PopupLeaguesRankUnchange : public BasePopupLeaguesEndRank {
 public:
  void Show(std::any data) override;
  void OnClickActionButton() override { ClickAndHide(); }
};

}  // namespace Velmora::Features::Leagues
