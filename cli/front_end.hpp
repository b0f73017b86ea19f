#pragma once
// The command-line front end's entry: parses the subcommands (run, level,
// play, editor) and runs the chosen one. Both programs, the player's
// `velmora` and the QA `velmora_cheats`, are this with their own main.

// The program's exit status: 0, 1 after a failed command, 2 after bad options.
int RunFrontEnd(int argc, char** argv);
