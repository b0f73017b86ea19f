#pragma once
// The chapters as the app reaches them: their manager, started after the
// analytics manager; the chapter widget on the home screen's top panel and
// the completed popup's template; and the after-win flow's first step, a
// won level's step of the chapter's progress.

#include "game/features/feature.hpp"

namespace Velmora::Features::Chapters {

Feature& ChaptersFeature();

}  // namespace Velmora::Features::Chapters
