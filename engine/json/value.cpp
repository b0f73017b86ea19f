#include "engine/json/value.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine::json {
namespace {

// Far deeper than any file of ours. nlohmann copies values recursively (an
// ordered object copies its members when it grows), so a hostile depth
// would overflow the stack while parsing.
constexpr int kMaxDepth = 512;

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
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

// Reads the plain documents our files are (no number with a fraction or an
// exponent, strings of printable ASCII with the short escapes, nested no
// deeper than the limit above) into the same
// values the library's parser makes, several times faster: the library's
// lexer keeps every character for its error texts, and its ordered objects
// grow by copying their members. It gives up on anything else, and the
// library's parser then reads the text, so what it makes of a document and
// every error text stay the library's.
class PlainReader {
 public:
  explicit PlainReader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

  bool Read(Json& out) {
    if (!Value(out)) return false;
    SkipSpace();
    return at_ == end_;
  }

 private:
  void SkipSpace() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
  }

  bool Literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  bool Value(Json& out) {
    SkipSpace();
    if (at_ == end_) return false;
    switch (*at_) {
      case '{': return Nested([&] { return Object(out); });
      case '[': return Nested([&] { return Array(out); });
      case '"': {
        std::string text;
        if (!String(text)) return false;
        out = std::move(text);
        return true;
      }
      case 't': out = true; return Literal("true");
      case 'f': out = false; return Literal("false");
      case 'n': out = nullptr; return Literal("null");
      default: return Number(out);
    }
  }

  // Whole numbers of up to 18 digits: unsigned when not negative, as the library keeps them.
  bool Number(Json& out) {
    const bool negative = *at_ == '-';
    if (negative) ++at_;
    const char* first = at_;
    std::uint64_t value = 0;
    while (at_ != end_ && *at_ >= '0' && *at_ <= '9') value = value * 10 + static_cast<std::uint64_t>(*at_++ - '0');
    const std::ptrdiff_t digits = at_ - first;
    if (digits == 0 || digits > 18 || (*first == '0' && digits > 1)) return false;
    if (at_ != end_ && (*at_ == '.' || *at_ == 'e' || *at_ == 'E')) return false;
    if (negative)
      out = -static_cast<std::int64_t>(value);
    else
      out = value;
    return true;
  }

  bool String(std::string& text) {
    ++at_;  // the opening quote
    while (at_ != end_) {
      const char* run = at_;
      while (at_ != end_ && *at_ != '"' && *at_ != '\\' && static_cast<unsigned char>(*at_) >= 0x20 &&
             static_cast<unsigned char>(*at_) < 0x80)
        ++at_;
      text.append(run, at_);
      if (at_ == end_) return false;
      const char c = *at_++;
      if (c == '"') return true;
      if (c != '\\') return false;  // a control or non-ASCII byte
      if (at_ == end_) return false;
      switch (*at_++) {
        case '"': text += '"'; break;
        case '\\': text += '\\'; break;
        case '/': text += '/'; break;
        case 'b': text += '\b'; break;
        case 'f': text += '\f'; break;
        case 'n': text += '\n'; break;
        case 'r': text += '\r'; break;
        case 't': text += '\t'; break;
        default: return false;  // \u and anything else
      }
    }
    return false;
  }

  // A repeated key keeps its first place and takes the last value, as the library does.
  bool Object(Json& out) {
    ++at_;
    const std::size_t first = members_.size();
    SkipSpace();
    if (at_ != end_ && *at_ == '}') {
      ++at_;
    } else {
      for (;;) {
        SkipSpace();
        if (at_ == end_ || *at_ != '"') return false;
        std::string key;
        if (!String(key)) return false;
        SkipSpace();
        if (at_ == end_ || *at_++ != ':') return false;
        std::size_t slot = members_.size();
        for (std::size_t i = first; i < members_.size(); ++i)
          if (members_[i].first == key) slot = i;
        if (slot == members_.size()) members_.emplace_back(std::move(key), Json());
        Json value;
        if (!Value(value)) return false;
        members_[slot].second = std::move(value);
        SkipSpace();
        if (at_ == end_) return false;
        const char c = *at_++;
        if (c == '}') break;
        if (c != ',') return false;
      }
    }
    out = Json::object();
    auto& members = out.get_ref<Json::object_t&>();
    members.reserve(members_.size() - first);
    for (std::size_t i = first; i < members_.size(); ++i)
      members.emplace_back(std::move(members_[i].first), std::move(members_[i].second));
    members_.resize(first);
    return true;
  }

  bool Array(Json& out) {
    ++at_;
    out = Json::array();
    SkipSpace();
    if (at_ != end_ && *at_ == ']') {
      ++at_;
      return true;
    }
    for (;;) {
      Json element;
      if (!Value(element)) return false;
      out.push_back(std::move(element));
      SkipSpace();
      if (at_ == end_) return false;
      const char c = *at_++;
      if (c == ']') return true;
      if (c != ',') return false;
    }
  }

  template <class Read>
  bool Nested(Read read) {
    if (++depth_ > kMaxDepth) return false;
    const bool done = read();
    --depth_;
    return done;
  }

  const char* at_;
  const char* end_;
  int depth_ = 0;
  std::vector<std::pair<std::string, Json>> members_;  // of the open objects, innermost last
};

}  // namespace

Json Parse(std::string_view text) {
  if (Json plain; PlainReader(text).Read(plain)) return plain;
  if (NestsTooDeep(text))
    throw JsonError("Malformed JSON: nested deeper than " + std::to_string(kMaxDepth) + " levels");
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& error) {  // a parse error, or a number no double holds ("1e999")
    throw JsonError(std::string("Malformed JSON: ") + error.what());
  }
}

std::string Dump(const Json& value, int indent) {
  try {
    return value.dump(indent);
  } catch (const Json::type_error& error) {
    throw JsonError(std::string("Cannot write JSON: ") + error.what());
  }
}

}  // namespace engine::json
