/*
 * Turns cheat descriptions into the signature text the console shows, and trims the text it reads.
 */
#include "tools/cheat/cheat_method.hpp"

std::string CheatTypeName(CheatType type) {
  switch (type) {
    case CheatType::Void: return "void";
    case CheatType::Bool: return "bool";
    case CheatType::Int: return "int";
    case CheatType::Float: return "float";
    case CheatType::String: return "string";
    case CheatType::Enum: return "enum";
  }
  return "void";
}

std::string CheatTypeName(const CheatParameter& parameter) {
  return parameter.type == CheatType::Enum ? parameter.enumName : CheatTypeName(parameter.type);
}

std::string CheatSignature(const CheatMethod& method) {
  std::string parameters;
  for (const CheatParameter& parameter : method.parameters) {
    // The separator goes before each parameter but the first, so none trails: two give "int a, int
    // b".
    if (!parameters.empty()) parameters += ", ";
    parameters += CheatTypeName(parameter) + " " + parameter.name;
  }
  return CheatTypeName(method.result) + " " + method.name + " (" + parameters + ")";
}

std::string CheatTrimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Text of blanks alone has no first character to keep, and returning here avoids a substr from
  // npos, which would throw.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}
