/*
 * Registers the subcommands, parses the command line and returns the exit status of the one that
 * was chosen. Without a subcommand, run is taken.
 */
#include "cli/front_end.hpp"

#include <CLI/CLI.hpp>

#include <cstdio>

#include "cli/editor_command.hpp"
#include "cli/level_command.hpp"
#include "cli/play_command.hpp"
#include "cli/run_command.hpp"

int RunFrontEnd(int argc, char** argv) {
  CLI::App app{"Velmora: a car-parking puzzle game, headless"};
  app.set_version_flag("--version", std::string("velmora ") + VELMORA_VERSION);
  // The commands are built before parsing, since their constructors register the options that the
  // parser has to know.
  RunCommand run(app);
  LevelCommand level(app);
  PlayCommand play(app);
  EditorCommand editor(app);
  app.require_subcommand(0, 1);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "velmora: %s\n", e.what());
    return 2;
  }
  if (level.Chosen()) return level.Run();
  if (play.Chosen()) return play.Run();
  if (editor.Chosen()) return editor.Run();
  return run.Run();
}
