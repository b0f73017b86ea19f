#pragma once
// QDConfigAsset: the base of the kit's configuration assets, which can write
// themselves as indented JSON (the JSON library convention). A config derives
// from QDConfigAssetOf<Self> and declares its fields; the base alone has none.

#include <string>

#include "engine/core/log.hpp"
#include "engine/json/json.hpp"

namespace ZIDeroRor::QDUtilities {

class QDConfigAsset {
 public:
  virtual ~QDConfigAsset() = default;
  virtual std::string ToJson() const { return "{}"; }
  virtual void LogToJson() const { engine::Log::Info(ToJson()); }
};

template <class T>
class QDConfigAssetOf : public QDConfigAsset {
 public:
  std::string ToJson() const override {
    return engine::json::library::ToJson(static_cast<const T&>(*this), {.indent = 2});
  }
};

}  // namespace ZIDeroRor::QDUtilities
