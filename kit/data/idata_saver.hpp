#pragma once
// IDataSaver: what every saved record can do, whatever its store.

#include "engine/tasks/task.hpp"

namespace ZIDeroRor::Data {

class IDataSaver {
 public:
  virtual ~IDataSaver() = default;
  // Gives the record its default values.
  virtual void Reset() = 0;
  // Reads the record from its store.
  virtual engine::Task<void> Load() = 0;
  // Writes the record to its store.
  virtual void Save() = 0;
};

}  // namespace ZIDeroRor::Data
