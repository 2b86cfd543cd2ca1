/*
 * Turns the command line into one run of the game and that run's outcome into an exit status.
 * AppMain parses the options, answers help and version, refuses a data folder that another process
 * holds, then hands over to a script, the page or the desktop loop. Bad options exit with 2 and a
 * folder in use with 3.
 */
#include "app/AppMain.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/CommandLine.h"
#if defined(__EMSCRIPTEN__)
#include "app/Page.h"
#else
#include "app/Desktop.h"
#endif
#include "app/ScenarioRunner.h"
#include "platform/core/AppInfo.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlAudioDevice.h"

namespace {

int RunScript(const CommandLine& command, engine::SceneList scenes) {
  std::ifstream file(command.script, std::ios::binary);
  if (!file) {
    std::cerr << "petgame: cannot read the script \"" << command.script << "\"\n";
    return 1;
  }
  std::ostringstream text;
  text << file.rdbuf();
  ScenarioRunner runner(command.app, std::move(scenes), std::cout, std::cerr);
  engine::SdlAudioDevice audio;
  if (command.sound) {
    audio.Open();
    runner.PlayInRealTime();
  }
  // Stays true unless the hook runs and the save fails, so a run without a screenshot is not
  // reported as a failed one.
  bool shot = true;
  ScenarioRunner::FinishHook hook;
  if (!command.screenshot.empty()) {
    hook = [&](GameApp& app) { shot = engine::SaveScreenshot(app.world(), command.screenshot); };
  }
  const int status = runner.Run(text.str(), hook);
  if (status == 0 && !shot) {
    std::cerr << "petgame: could not write the screenshot \"" << command.screenshot << "\"\n";
    return 1;
  }
  return status;
}

}  // namespace

int AppMain(int argc, char** argv, engine::SceneList scenes) {
  CommandLine command;
  if (std::string problem = CommandLine::Parse(argc, argv, &command); !problem.empty()) {
    std::cerr << "petgame: " << problem << "\n" << CommandLine::Usage();
    return 2;
  }
  // Help and version are answered before the folder check, which takes the folder's lock, so they
  // work while a game is running.
  if (command.help) {
    std::cout << CommandLine::Usage();
    return 0;
  }
  if (command.version) {
    std::cout << engine::app_info::kDisplayName << " " << engine::app_info::kVersion << "\n";
    return 0;
  }
  // Two copies on one folder would overwrite each other's coins and food.
  if (std::string folder; GameApp::FolderInUse(command.app, &folder)) {
    std::cerr << "petgame: another copy of the game is using " << folder << "\n";
    return 3;
  }
  if (!command.script.empty()) return RunScript(command, std::move(scenes));
#if defined(__EMSCRIPTEN__)
  return RunPage(command.app, std::move(scenes));
#else
  // The scenes are copied, not moved, because each restore of the window calls this again for a
  // fresh app.
  return RunDesktop([&command, &scenes] { return std::make_unique<GameApp>(command.app, scenes); });
#endif
}
