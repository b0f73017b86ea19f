/*
 * Builds the collection screen's objects in code and registers that builder as the screen's
 * template. Build lays out the title, banner and list and hands the list a row template, which
 * makes three cards whenever the list needs a new row. Cards are built without a skin: their texts
 * and car picture stay empty until the row is given data.
 */
#include "game/features/collection/collection_templates.hpp"

#include "game/features/collection/scroll_screen_collection.hpp"
#include "game/ui/template_parts.hpp"

namespace Velmora::Features::Collection {

namespace {

using engine::GameObject;
using UI::TemplateParts::AddText;

// Takes no raycasts, so a picture lying over a button does not swallow its taps.
engine::Image* Picture(const char* name, GameObject* parent, const char* sprite) {
  auto* image = GameObject::CreateUI(name, parent)->AddComponent<engine::Image>();
  image->sprite = sprite;
  image->raycastTarget = false;
  return image;
}

// The image is both the button's target graphic and the area that takes the tap, so unlike Picture
// it keeps its raycast setting.
engine::Button* CardButton(const char* name, GameObject* parent, const char* sprite) {
  GameObject* object = GameObject::CreateUI(name, parent);
  auto* image = object->AddComponent<engine::Image>();
  image->sprite = sprite;
  auto* button = object->AddComponent<engine::Button>();
  button->targetGraphic = image;
  return button;
}

CollectionItemUI* Card(GameObject* row, int slot) {
  GameObject* object = GameObject::CreateUI("Skin", row);
  // Slots 0, 1 and 2 sit at x = -340, 0 and 340. Cards 320 wide leave gaps of 20, and the row's
  // 1000 fits the list's 1080.
  object->rectTransform()->anchoredPosition = {static_cast<float>(slot - 1) * 340, 0};
  object->rectTransform()->sizeDelta = {320, 300};
  object->AddComponent<engine::CanvasGroup>();  // the text view lists each card under its name
  auto* card = object->AddComponent<CollectionItemUI>();
  card->frameItem = Picture("Frame", object, "skin_frame_lock");
  card->frameSprites = {"skin_frame_lock", "skin_frame_unlock", "skin_frame_selected"};
  card->carReviewImg = Picture("Car", object, "");
  card->carName = AddText("Name", object, "");
  card->itemLock = &Picture("Lock", object, "skin_lock")->gameObject();
  card->unlockBtn = CardButton("Unlock", object, "skin_unlock");
  card->costText = AddText("Cost", &card->unlockBtn->gameObject(), "");
  card->unactiveDescriptionTxt = AddText("Requirement", object, "");
  card->selectBtn = CardButton("Select", object, "skin_select");
  AddText("Label", &card->selectBtn->gameObject(), "Select");
  card->selectedTxt = AddText("Selected", object, "In use");
  // Comes last, once both buttons have been assigned.
  card->BindButtons();
  return card;
}

engine::Template<CollectionCellView> RowTemplate() {
  return {"Row", [](GameObject* parent) {
            GameObject* object = GameObject::CreateUI("Row", parent);
            auto* row = object->AddComponent<CollectionCellView>();
            for (int slot = 0; slot < 3; ++slot) row->itemSlots[static_cast<std::size_t>(slot)] = Card(object, slot);
            return row;
          }};
}

void Build(GameObject* object, ScrollScreenCollection* screen) {
  AddText("Title", object, "Collection");
  screen->bannerImg = Picture("Banner", object, "collection_banner");
  GameObject* list = GameObject::CreateUI("Skins", object);
  list->rectTransform()->sizeDelta = {1080, 1500};
  screen->scroller = list->AddComponent<engine::RecyclingList>();
  screen->scroller->spacing = 20;
  // The list's owner, the screen, passes this template back to the list for each row it shows.
  screen->collectionCellView = RowTemplate();
}

}  // namespace

void RegisterCollectionTemplates() {
  UI::TemplateParts::Register<ScrollScreenCollection>(ZIDeroRor::UI::UIType::ScrollScreen, Build);
}

}  // namespace Velmora::Features::Collection
