#pragma once
// MechanicTutorial: a level's mechanic popup (PopupMechanicTutorial with its
// TutorialConfig row). It starts right after its one-frame Init, waits while
// the popup is up and ends on continue. The next level start ends it too:
// a popup still up then goes, and the header comes back.

#include <memory>

#include "engine/core/object.hpp"
#include "game/tutorials/level_tutorial.hpp"

namespace Velmora::Tutorials {

class PopupMechanicTutorial;

class MechanicTutorial : public LevelTutorial {
 public:
  explicit MechanicTutorial(TutorialData tutorialData) : tutorialData_(std::move(tutorialData)) {}
  ~MechanicTutorial() override;

  void StartTutorial() override;
  void EndTutorial() override;
  const TutorialData& Data() const { return tutorialData_; }

 private:
  static engine::Task<void> ShowPopup(std::weak_ptr<MechanicTutorial*> self, TutorialData data);
  void OnContinued();
  void Unsubscribe();

  TutorialData tutorialData_;
  engine::Handle<PopupMechanicTutorial> popup_;
  // What a popup shown after this tutorial ended finds expired.
  std::shared_ptr<MechanicTutorial*> alive_ = std::make_shared<MechanicTutorial*>(this);
  bool ended_ = false;
};

}  // namespace Velmora::Tutorials
