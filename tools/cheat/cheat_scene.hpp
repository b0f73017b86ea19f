#pragma once
// The console in a scene: RegisterCheatTemplates registers the console's
// templates (the cheat button with its popup, the list entry and parameter
// row inside it, the log console and the FPS monitor); PlaceCheatTool puts a
// pre-created CheatTool and the hidden hot spot ("CheatActiveButton", the
// screen's top-left corner) into the active scene, so the console comes
// alive. Only a cheats build calls them.

class CheatTool;

void RegisterCheatTemplates();
CheatTool* PlaceCheatTool();
