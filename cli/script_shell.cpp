/*
 * Opens the script, points the records at the given folder, hands the commands to the callback and
 * turns its result into an exit status. Because the script is opened first, an unreadable one ends
 * the run before the data folder changes.
 */
#include "cli/script_shell.hpp"

#include <unistd.h>

#include "engine/io/background_writer.hpp"
#include "engine/io/data_folder.hpp"
#include "engine/io/prefs.hpp"

namespace Velmora::Cli {

int RunShell(const std::string& script, const std::string& data, const char* program,
             const std::function<bool(std::istream& commands, bool atTerminal)>& run) {
  try {
    std::ifstream scriptFile;
    if (!script.empty()) {
      scriptFile.open(script);
      if (!scriptFile) throw std::runtime_error(script + ": cannot read the script");
    }
    if (!data.empty()) {
      engine::DataFolder::SetPath(data);
      engine::Prefs::Reload();
    }
    const bool atTerminal = script.empty() && ::isatty(STDIN_FILENO) != 0;
    const bool good = run(script.empty() ? std::cin : scriptFile, atTerminal);
    engine::BackgroundWriter::Shared().Drain();
    return good ? 0 : 1;
  } catch (const std::exception& error) {
    // An exception from run skips the drain above, so writes already queued are finished here.
    engine::BackgroundWriter::Shared().Drain();
    std::fprintf(stderr, "%s: %s\n", program, error.what());
    return 1;
  }
}

}  // namespace Velmora::Cli
