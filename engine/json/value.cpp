#include "engine/json/value.hpp"

#include <iterator>
#include <vector>

namespace engine::json {
namespace {

// Far deeper than any file of ours. Values are copied, written and read
// recursively, so a hostile depth would overflow the stack.
constexpr std::size_t kMaxDepth = 512;

JsonError TooDeep() { return JsonError("Malformed JSON: nested deeper than " + std::to_string(kMaxDepth) + " levels"); }

// The nesting of the brackets outside strings, over the whole text: a text
// nested too deep is refused as that, wherever else it is malformed.
bool NestsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > static_cast<int>(kMaxDepth)) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

// Receives the library's parse events and builds the DOM its own parser
// would (members in text order, a repeated key keeping its first place and
// its last value), giving every object and array its final size as it
// closes: an ordered object that grows copies its members, values and all.
class DomBuilder {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  bool null() { return Add(Json(nullptr)); }
  bool boolean(bool value) { return Add(Json(value)); }
  bool number_integer(number_integer_t value) { return Add(Json(value)); }
  bool number_unsigned(number_unsigned_t value) { return Add(Json(value)); }
  bool number_float(number_float_t value, const string_t&) { return Add(Json(value)); }
  bool string(string_t& value) { return Add(Json(std::move(value))); }
  bool binary(binary_t& value) { return Add(Json::binary(std::move(value))); }
  bool key(string_t& name) {
    keys_.push_back(std::move(name));
    return true;
  }
  bool start_object(std::size_t) { return Open(); }
  bool start_array(std::size_t) { return Open(); }

  bool end_object() {
    const Frame open = Close();
    Json object(Json::value_t::object);
    auto& members = object.get_ref<Json::object_t&>();
    members.reserve(values_.size() - open.firstValue);
    for (std::size_t i = open.firstValue, k = open.firstKey; i < values_.size(); ++i, ++k) {
      const auto [member, added] = members.emplace(std::move(keys_[k]), std::move(values_[i]));
      if (!added) member->second = std::move(values_[i]);
    }
    keys_.resize(open.firstKey);
    values_.resize(open.firstValue);
    return Add(std::move(object));
  }

  bool end_array() {
    const Frame open = Close();
    Json array(Json::value_t::array);
    auto& elements = array.get_ref<Json::array_t&>();
    elements.assign(std::make_move_iterator(values_.begin() + static_cast<std::ptrdiff_t>(open.firstValue)),
                    std::make_move_iterator(values_.end()));
    values_.resize(open.firstValue);
    return Add(std::move(array));
  }

  template <class Error>
  bool parse_error(std::size_t, const std::string&, const Error& error) {
    throw error;
  }

  Json TakeResult() { return std::move(root_); }

  // Ready for the next text, with the room its lists have grown to unless a
  // huge text made them grow far beyond what a level needs.
  void Clear() {
    root_ = nullptr;
    open_.clear();
    values_.clear();
    keys_.clear();
    if (values_.capacity() > kKeptRoom) std::vector<Json>().swap(values_);
    if (keys_.capacity() > kKeptRoom) std::vector<string_t>().swap(keys_);
  }

 private:
  static constexpr std::size_t kKeptRoom = 4096;

  struct Frame {
    std::size_t firstValue;
    std::size_t firstKey;
  };

  bool Open() {
    if (open_.size() == kMaxDepth) throw TooDeep();
    open_.push_back({values_.size(), keys_.size()});
    return true;
  }
  Frame Close() {
    const Frame open = open_.back();
    open_.pop_back();
    return open;
  }
  bool Add(Json value) {
    if (open_.empty())
      root_ = std::move(value);
    else
      values_.push_back(std::move(value));
    return true;
  }

  Json root_;
  std::vector<Frame> open_;     // the containers not closed yet, outermost first
  std::vector<Json> values_;    // the members and elements of the open containers, in text order
  std::vector<string_t> keys_;  // the open objects' member names
};

}  // namespace

// A text that parses nests as deep as its containers, which the builder
// counts; only a text that fails needs the scan.
Json Parse(std::string_view text) {
  thread_local DomBuilder builder;  // one per thread, so its lists keep their room between texts
  const struct ClearAfter {
    DomBuilder& builder;
    ~ClearAfter() { builder.Clear(); }
  } clearAfter{builder};
  try {
    Json::sax_parse(text.begin(), text.end(), &builder);
    return builder.TakeResult();
  } catch (const Json::parse_error& error) {
    if (NestsTooDeep(text)) throw TooDeep();
    // The position only: the library's text quotes what it read last, which may be a key.
    throw JsonError("Malformed JSON: syntax error at byte " + std::to_string(error.byte));
  } catch (const Json::exception&) {  // a number no double holds ("1e999")
    if (NestsTooDeep(text)) throw TooDeep();
    throw JsonError("Malformed JSON: a number out of range");
  }
}

void DiscardParsed(Json& document) {
  if (document.is_object()) {
    auto& members = document.get_ref<Json::object_t&>();
    for (auto& member : members) DiscardParsed(member.second);
    members.clear();
  } else if (document.is_array()) {
    auto& elements = document.get_ref<Json::array_t&>();
    for (Json& element : elements) DiscardParsed(element);
    elements.clear();
  }
  document = nullptr;
}

std::string Dump(const Json& value, int indent) {
  try {
    return value.dump(indent);
  } catch (const Json::type_error& error) {
    throw JsonError(std::string("Cannot write JSON: ") + error.what());
  }
}

}  // namespace engine::json
