// velmora_cheats: the QA program. The front end of `velmora`, whose app
// holds the cheat console (tools/cheat) in its first scene; never a player's
// build, and the player's program links none of the console.

#include "cli/front_end.hpp"
#include "cli/run_hook.hpp"
#include "tools/cheat/cheat_scene.hpp"

int main(int argc, char** argv) {
  Velmora::Cli::SetFirstSceneHook([] {
    RegisterCheatTemplates();
    PlaceCheatTool();
  });
  return RunFrontEnd(argc, argv);
}
