#pragma once
// How the console sees one operation of the cheat tool: its name, its ordered
// parameters (name, type, optional default) and its result kind, with the call
// that runs it. The console reads a cheat only through this description.

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

enum class CheatType { Void, Bool, Int, Float, String, Enum };

// A value read from a parameter row; an enumeration's member as its place
// in the enumeration's value order.
using CheatValue = std::variant<bool, int, float, std::string>;

// What a run gave back: nothing, a flag, a text, or another value.
using CheatResult = std::variant<std::monostate, bool, std::string, int>;

struct CheatParameter {
  std::string name;
  CheatType type = CheatType::Int;
  std::optional<CheatValue> defaultValue;
  // An enumeration's own name and its members' names in value order.
  std::string enumName;
  std::vector<std::string> enumNames;
};

struct CheatMethod {
  std::string name;
  std::vector<CheatParameter> parameters;
  CheatType result = CheatType::Void;
  // Called with one value per parameter, of the parameter's type.
  std::function<CheatResult(const std::vector<CheatValue>& values)> run;
};

// "bool", "int", "float", "string", "void".
std::string CheatTypeName(CheatType type);
// The same for a parameter; an enumeration reads as its own name.
std::string CheatTypeName(const CheatParameter& parameter);
// "void AddCoin (int amount)".
std::string CheatSignature(const CheatMethod& method);
// The text without its leading and trailing blanks, as the console reads a
// search or a number.
std::string CheatTrimmed(const std::string& text);
