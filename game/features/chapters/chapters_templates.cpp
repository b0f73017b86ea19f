/*
 * Builds the chapter widget and the completed popup in code, creating their objects and filling in
 * the pointers that ChapterUIManager and PopupChapterCompleted work with. AddChapterWidget builds
 * the widget at once under the given panel, while RegisterChapterTemplates hands over BuildPopup
 * as the popup's builder. Sprites and texts set here are starting values; the widget's own methods
 * replace its background and texts later.
 */
#include "game/features/chapters/chapters_templates.hpp"

#include "engine/io/config_resource.hpp"
#include "game/features/chapters/chapter_ui_manager.hpp"
#include "game/features/chapters/popup_chapter_completed.hpp"
#include "game/ui/template_parts.hpp"

namespace Velmora::Features::Chapters {

namespace {

using engine::GameObject;
using UI::TemplateParts::AddText;

// A picture that takes no touches, so the taps beneath it land.
engine::Image* Picture(const char* name, GameObject* parent, const char* sprite) {
  auto* image = GameObject::CreateUI(name, parent)->AddComponent<engine::Image>();
  image->sprite = sprite;
  image->raycastTarget = false;
  return image;
}

// Returns a recipe rather than an object: each call of the function makes a separate item under
// the parent it is given. Icon and amount start empty, to be filled per reward.
engine::Template<ZIDeroRor::UI::ParticleItemUI> RewardView() {
  return {"Item", [](GameObject* parent) {
            GameObject* object = GameObject::CreateUI("Item", parent);
            auto* view = object->AddComponent<ZIDeroRor::UI::ParticleItemUI>();
            view->itemSprite = Picture("Icon", object, "");
            view->quantity = AddText("Amount", object, "");
            return view;
          }};
}

void BuildPopup(GameObject* object, PopupChapterCompleted* popup) {
  GameObject* background = GameObject::CreateUI("BlackBackground", object);
  // Stretched over the popup, so a tap beside the frame still reaches the background button.
  UI::TemplateParts::Stretch(*background->rectTransform());
  // Made without Picture, which turns raycastTarget off; the button on this object needs its image
  // to take touches.
  auto* dim = background->AddComponent<engine::Image>();
  dim->sprite = "chapter_black_bg";
  popup->blackBgImg = background->AddComponent<engine::Button>();
  popup->blackBgImg->targetGraphic = dim;
  popup->spawnPlace = &GameObject::CreateUI("SpawnPlace", object)->transform();
  popup->frameBgImg = Picture("Frame", object, "chapter_frame");
  // Picture and light are children of the frame, so they follow it when it moves or is scaled.
  popup->tempBgImg = Picture("Picture", &popup->frameBgImg->gameObject(), "chapter_mini_1");
  popup->lightImg = Picture("Light", &popup->frameBgImg->gameObject(), "chapter_light");
  // The light starts fully transparent and stays unseen until its alpha is raised.
  popup->lightImg->color.a = 0;
  popup->unlockChapterTxt = AddText("UnlockText", object, "New chapter unlocked!");
  popup->chapterNameTxt = AddText("ChapterName", object, "");
  popup->chapterInfoTxt = AddText("ChapterInfo", object, "");
  popup->continueTxt = AddText("ContinueText", object, "Tap to continue");
  popup->giftBox = Picture("GiftBox", object, "gift_box");
  popup->rewardSpawnParent = GameObject::CreateUI("Rewards", object);
  popup->itemPf = RewardView();
  popup->itemSO = engine::LoadSharedConfig<ZIDeroRor::Data::ItemSO>("Config/ItemSO", "PopupChapterCompleted");
  auto* confetti = GameObject::CreateUI("Confetti", object)->AddComponent<engine::ParticleSystem>();
  confetti->main.duration = 2;
  // Looping keeps the confetti going past its 2 seconds for as long as the popup leaves it
  // playing.
  confetti->main.loop = true;
  popup->particles = {confetti};
}

}  // namespace

ChapterUIManager* AddChapterWidget(GameObject* panel) {
  GameObject* object = GameObject::CreateUI("Chapter", panel);
  auto* widget = object->AddComponent<ChapterUIManager>();
  widget->homeBackground = Picture("HomeBackground", object, "chapter_home_1");
  widget->chapterTxt = AddText("ChapterText", object, "Chapter 1");
  // ChapterUIManager sets this picture's width from the fill, up to kBarWidth, so a change of the
  // bar's art has to suit that width.
  widget->progressSlider = Picture("ProgressBar", object, "chapter_bar");
  widget->progressTxt = AddText("ProgressText", object, "");
  widget->giftBox = Picture("GiftBox", object, "gift_box");
  widget->progressShiny = GameObject::CreateUI("Shine", object)->AddComponent<engine::ParticleSystem>();
  // This also sets the pace of the completed sequence: ShowChapterCompletedPopup waits this half
  // second before the gift box shakes.
  widget->progressShiny->main.duration = 0.5f;
  // The widget is returned with its parts in place but not started; Init has to be called on it
  // afterwards.
  return widget;
}

void RegisterChapterTemplates() {
  UI::TemplateParts::Register<PopupChapterCompleted>(ZIDeroRor::UI::UIType::Popup, BuildPopup);
}

}  // namespace Velmora::Features::Chapters
