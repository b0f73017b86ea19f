#pragma once
// The chapters' templates: the home screen's chapter widget and the
// chapter-completed popup.

#include "engine/core/game_object.hpp"

namespace Velmora::Features::Chapters {

class ChapterUIManager;

// The widget on the home screen's panel.
ChapterUIManager* AddChapterWidget(engine::GameObject* panel);
void RegisterChapterTemplates();

}  // namespace Velmora::Features::Chapters
