#pragma once
// The command tables of the script shells (`velmora play`, `velmora run`): each
// command's name, its arguments as its usage line shows them, what it does and
// how many words follow it. One table per shell gives both its dispatch and its
// `help`, so the two cannot drift apart. Errors throw std::runtime_error with
// the line's place ("line 3: usage: tap X Y").

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmora::Cli {

// A command taking one or more words (a button label may have several).
inline constexpr std::size_t kWords = static_cast<std::size_t>(-1);

template <class Session>
struct ScriptCommand {
  const char* name;
  const char* arguments;  // "X Y", "NAME", "" for none
  const char* what;
  std::size_t count;
  void (*run)(Session& session, const std::vector<std::string>& args, const std::string& where);
};

// The words of a script line; none for a blank line or a `#` comment.
inline std::vector<std::string> ScriptWords(const std::string& line) {
  std::istringstream words(line);
  std::vector<std::string> args;
  for (std::string word; words >> word;) args.push_back(word);
  if (!args.empty() && args[0].starts_with("#")) args.clear();
  return args;
}

template <class Session>
std::string UsageOf(const ScriptCommand<Session>& command) {
  return *command.arguments == '\0' ? command.name : std::string(command.name) + " " + command.arguments;
}

// The command `args` names, its arguments checked against its usage.
template <class Session, std::size_t N>
const ScriptCommand<Session>& FindCommand(const ScriptCommand<Session> (&table)[N], const std::vector<std::string>& args,
                                          const std::string& where) {
  const auto found = std::find_if(std::begin(table), std::end(table),
                                  [&](const ScriptCommand<Session>& command) { return args[0] == command.name; });
  if (found == std::end(table)) throw std::runtime_error(where + ": unknown command '" + args[0] + "' (help lists them)");
  const bool fits = found->count == kWords ? args.size() > 1 : args.size() == found->count + 1;
  if (!fits) throw std::runtime_error(where + ": usage: " + UsageOf(*found));
  return *found;
}

// `help`: one line per command, its usage then what it does.
template <class Session, std::size_t N>
std::vector<std::string> HelpLines(const ScriptCommand<Session> (&table)[N]) {
  std::size_t width = 0;
  for (const auto& command : table) width = std::max(width, UsageOf(command).size());
  std::vector<std::string> lines;
  for (const auto& command : table) {
    std::string usage = UsageOf(command);
    usage.resize(width + 2, ' ');
    lines.push_back(usage + command.what);
  }
  return lines;
}

// The help of the shells' --data option, naming where the records go without it.
inline constexpr const char* kDataFolderHelp =
    "the folder of the saved records (default: $VELMORA_DATA_DIR, else $XDG_DATA_HOME/velmora, else "
    "~/.local/share/velmora)";

// The first line of a session at a terminal.
inline constexpr const char* kGreeting = "Type help for the commands, quit (or Ctrl-D) to end.";

}  // namespace Velmora::Cli
