/*
 * Runs one parameter row: Show stores the parameter and reveals the one input that suits its type,
 * and GetParaValue later reads that same input back by the stored type. Rows are reused, so Show
 * must run before each reading and must clear what the last parameter left. The character filters
 * only help while typing; the parser makes the final decision.
 */
#include "tools/cheat/cheat_input_para_item.hpp"

#include <cctype>
#include <charconv>
#include <sstream>

#include "engine/core/game_object.hpp"

namespace {

bool IsLetterOrDigit(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Filters judge single characters, not the whole text, so "4-2" passes here and is refused when
// read.
std::function<bool(char)> FilterOf(CheatType type) {
  switch (type) {
    case CheatType::Int: return [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '-'; };
    case CheatType::Float:
      return [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.'; };
    default: return IsLetterOrDigit;
  }
}

// The whole text read as a T, or none.
template <typename T>
std::optional<T> Parse(const std::string& text) {
  // from_chars takes no leading blanks or plus sign and ignores the locale. It also stops quietly
  // at the first character it cannot use, so "12x" reads as 12 and only the check against the end
  // refuses it.
  T value{};
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end || text.empty()) return std::nullopt;
  return value;
}

// A flag gives an empty text, since the toggle shows it instead.
std::string DefaultText(const CheatValue& value) {
  if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
  if (const float* number = std::get_if<float>(&value)) {
    std::ostringstream text;
    text << *number;
    return text.str();
  }
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  return {};
}

}  // namespace

void CheatInputParaItem::Show(const CheatParameter& parameter) {
  info = parameter;
  gameObject().SetActive(true);
  gameObject().SetAsLastSibling();  // rows follow the parameters' order
  if (lblName != nullptr) lblName->text = parameter.name;
  // All three inputs are hidden first, because the row may still show the one for its previous
  // parameter.
  if (ifPara != nullptr) {
    ifPara->SetTextWithoutNotify({});
    ifPara->gameObject().SetActive(false);
  }
  if (tggBool != nullptr) tggBool->gameObject().SetActive(false);
  if (ddInput != nullptr) ddInput->gameObject().SetActive(false);
  if (parameter.type == CheatType::Enum) {
    if (ddInput == nullptr) return;
    ddInput->gameObject().SetActive(true);
    ddInput->SetOptions(parameter.enumNames);
    // The stored kind is checked first, because std::get throws on a default of another type.
    if (parameter.defaultValue && std::holds_alternative<int>(*parameter.defaultValue))
      ddInput->SetValue(std::get<int>(*parameter.defaultValue));
    return;
  }
  if (parameter.type == CheatType::Bool) {
    if (tggBool == nullptr) return;
    tggBool->gameObject().SetActive(true);
    if (parameter.defaultValue && std::holds_alternative<bool>(*parameter.defaultValue))
      tggBool->isOn = std::get<bool>(*parameter.defaultValue);
    return;
  }
  if (ifPara == nullptr) return;
  ifPara->gameObject().SetActive(true);
  ifPara->characterFilter = FilterOf(parameter.type);
  if (parameter.defaultValue) ifPara->SetTextWithoutNotify(DefaultText(*parameter.defaultValue));
}

void CheatInputParaItem::NameInputs(std::size_t place) {
  const std::string number = std::to_string(place);
  if (ifPara != nullptr) ifPara->gameObject().SetName("ParaValue" + number);
  if (tggBool != nullptr) tggBool->gameObject().SetName("ParaToggle" + number);
  if (ddInput != nullptr) ddInput->gameObject().SetName("ParaChoice" + number);
}

// A missing widget reads as false, 0 or empty text, and an empty text is then refused for a
// number.
std::optional<CheatValue> CheatInputParaItem::GetParaValue(std::string& error) const {
  if (info.type == CheatType::Bool) return tggBool != nullptr && tggBool->isOn;
  if (info.type == CheatType::Enum) return ddInput != nullptr ? ddInput->value : 0;
  const std::string text = ifPara != nullptr ? ifPara->text : std::string();
  if (info.type == CheatType::String) return text;
  // Only numbers are trimmed. A string has already been returned exactly as typed.
  const std::string trimmed = CheatTrimmed(text);
  if (info.type == CheatType::Float) {
    if (std::optional<float> value = Parse<float>(trimmed)) return *value;
    error = info.name + ": '" + trimmed + "' is not a number";
    return std::nullopt;
  }
  if (std::optional<int> value = Parse<int>(trimmed)) return *value;
  error = info.name + ": '" + trimmed + "' is not a whole number";
  return std::nullopt;
}
