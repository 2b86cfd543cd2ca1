#pragma once

#include <optional>
#include <string>

#include "app/GameApp.h"

// What the petgame binary was asked to do.
struct CommandLine {
  AppOptions app;
  std::string script;      // --script FILE: the scenario runner
  std::string screenshot;  // --screenshot FILE.png (with a script)
  // --sound (with a script): the script plays in real time through the audio device, so that
  // SDL_AUDIODRIVER=disk records what a player would hear.
  bool sound = false;
  bool help = false;
  bool version = false;

  static const char* Usage();
  // Empty on success; otherwise what was wrong, for one line before the usage.
  static std::string Parse(int argc, char** argv, CommandLine* out);
};
