/*
 * Reads the program's arguments into a CommandLine in one pass from left to right, then checks the
 * options against each other. Parse returns at the first problem, when earlier options have
 * already been written to the output, so the output is meant for use only if the returned string
 * is empty. The usage text repeats defaults and ranges held in Parse and AppOptions, so they must
 * change together.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "app/Script.h"

const char* CommandLine::Usage() {
  return "usage: petgame [--data DIR] [--seed N]\n"
         "       petgame --headless --script FILE [--data DIR] [--seed N] [--dt S] [--sound]\n"
         "       petgame --screenshot FILE.png --script FILE [--data DIR] [--seed N] [--dt S]\n"
         "       petgame --version | --help\n"
         "  --data DIR            the data folder (default: $PETGAME_DATA, else the per-user\n"
         "                        folder, petgame under $XDG_DATA_HOME or ~/.local/share)\n"
         "  --seed N              seed of the game's random numbers (0 to 4294967295)\n"
         "  --headless            play a script without a window or sound (needs --script)\n"
         "  --script FILE         the scenario script to play (see the README)\n"
         "  --screenshot FILE.png draw the script's last frame to a PNG, without a display\n"
         "  --dt S                fixed frame step of scripted runs in seconds (default 1/60)\n"
         "  --sound               play the script in real time through the audio device\n"
         "  --ledger FILE         append what the player owns at each frame that changes it\n"
         "                        (the kill trial's record)\n"
         "  --version             print the game's name and version\n"
         "  -h, --help            print this help\n";
}

std::string CommandLine::Parse(int argc, char** argv, CommandLine* out) {
  bool headless = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the argument after the option, whatever it looks like, and moves i past it so the loop
    // does not read it as an option. With "--seed 7" at positions 1 and 2, i becomes 2 here and
    // the loop goes on at 3.
    auto value = [&](std::string* into) -> std::string {
      if (i + 1 >= argc) return std::string(arg) + " needs a value";
      *into = argv[++i];
      if (into->empty()) return std::string(arg) + " needs a non-empty value";
      return "";
    };
    std::string text;
    std::string problem;
    if (arg == "--help" || arg == "-h") {
      out->help = true;
    } else if (arg == "--version") {
      out->version = true;
    } else if (arg == "--headless") {
      headless = true;
    } else if (arg == "--script") {
      problem = value(&out->script);
    } else if (arg == "--sound") {
      out->sound = true;
    } else if (arg == "--screenshot") {
      problem = value(&out->screenshot);
    } else if (arg == "--ledger") {
      problem = value(&out->app.ledger);
    } else if (arg == "--data") {
      problem = value(&out->app.dataDir);
    } else if (arg == "--seed") {
      problem = value(&text);
      unsigned long long seed = 0;
      // No sign is accepted and parsing must reach the end of the text, so "-1" and "12x" both
      // fail. The wide type lets 4294967296 be read whole and refused by the range check, where
      // the cast below alone would wrap it to 0.
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
      if (problem.empty() &&
          (ec != std::errc() || end != text.data() + text.size() || seed > 0xFFFFFFFFull)) {
        problem = "--seed needs a whole number from 0 to 4294967295, not \"" + text + "\"";
      }
      out->app.seed = static_cast<uint32_t>(seed);
      out->app.seeded = true;
    } else if (arg == "--dt") {
      problem = value(&text);
      const std::optional<double> dt = Script::ParseNumber(text);
      // Zero is refused, while exactly 1 is accepted.
      if (problem.empty() && (!dt || *dt <= 0.0 || *dt > 1.0)) {
        problem = "--dt needs seconds between 0 and 1, not \"" + text + "\"";
      }
      if (dt) out->app.fixedDelta = static_cast<float>(*dt);
    } else {
      problem = "unknown option \"" + std::string(arg) + "\"";
    }
    if (!problem.empty()) return problem;
  }
  // Help and version need none of the combinations checked below, but a bad option anywhere on the
  // line has already returned its problem.
  if (out->help || out->version) return "";
  if (headless && out->script.empty()) return "--headless needs --script FILE";
  if (!out->screenshot.empty() && out->script.empty()) return "--screenshot needs --script FILE";
  if (out->sound && out->script.empty()) return "--sound needs --script FILE";
  // The script alone decides this: --script without --headless also runs headless, which gives the
  // game its recording services and seed 0 unless --seed is given.
  out->app.headless = !out->script.empty();
  return "";
}
