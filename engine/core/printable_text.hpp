#pragma once
// PrintableText: a text from outside made safe to print on one line of the
// program's output: control characters (C0, DEL, C1) and terminal escape
// sequences (ESC [ … final, ESC ] … BEL or ESC \, ESC and one character,
// and the same opened by a C1 control) are removed, and bytes that are not
// UTF-8 go too. With a limit, the text is cut to that many characters (code
// points), never inside one.

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace engine {

std::string PrintableText(std::string_view text, std::size_t maxCharacters = std::numeric_limits<std::size_t>::max());

}  // namespace engine
