#pragma once
// ChapterConfig: the chapters' settings, loaded by the asset key
// "ChapterConfig" and overwritten from the remote key "chapter_config". Its
// fields come with the chapters feature.

#include <tuple>

#include "engine/json/fields.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::Chapters {

class ChapterConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<ChapterConfig> {};
inline auto VelmoraFields(::engine::json::Tag<ChapterConfig>) { return std::tuple<>{}; }

}  // namespace Velmora::Features::Chapters
